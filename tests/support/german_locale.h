#pragma once
// A German user's locale for one test: it groups thousands with "." and
// writes "," for the decimal point, so it shows any number read or written
// through the machine's locale rather than in the point form.
#include <QLocale>
#include <QString>

#include <clocale>
#include <string>

namespace velmora::test {

// Makes German the default locale, and the C library's too where the machine
// has it, for as long as it lives; the locales before are restored at its end,
// also when a fatal assertion leaves the test early.
class GermanLocale {
public:
    GermanLocale()
    {
        const char *old = std::setlocale(LC_ALL, nullptr);
        m_savedC = old ? old : "C";
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~GermanLocale()
    {
        QLocale::setDefault(m_savedDefault);
        std::setlocale(LC_ALL, m_savedC.c_str());
    }
    GermanLocale(const GermanLocale &) = delete;
    GermanLocale &operator=(const GermanLocale &) = delete;

    // Whether the program itself was started under a German locale (a second
    // run of the suite is), so that it is the system locale as well.
    static bool startedGerman() { return qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_DE")); }

private:
    QLocale m_savedDefault;
    std::string m_savedC;
};

} // namespace velmora::test
