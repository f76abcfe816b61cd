#include "tests/robustness/shown_text.h"

#include <QHash>
#include <QRegularExpression>

namespace velmora::robustness {

namespace {

struct Rule {
    QRegularExpression re;
    const char *why;
};

const std::vector<Rule> &rules()
{
    static const std::vector<Rule> table = {
        // What printf, std::to_string or QString::number write for infinity
        // and NaN; the number text writes "INF", "-INF" and "NaN" only.
        {QRegularExpression(QStringLiteral(
             "(?<![A-Za-z])[-+]?(nan|inf|infinity|Inf|Infinity|INFINITY|NAN|Nan|nAn)(?![A-Za-z])")),
         "non-finite value in the C library's spelling"},
        {QRegularExpression(QStringLiteral("(?<![A-Za-z])([-+]NaN|\\+INF)(?![A-Za-z])")),
         "signed non-finite text the number text never writes"},
        {QRegularExpression(QStringLiteral("#(INF|IND|QNAN|SNAN)")), "non-finite value in another runtime's spelling"},
        // The fixed texts stand for the whole number: a mask never wraps
        // digits, points or exponents around them.
        {QRegularExpression(QStringLiteral("[0-9.](INF|NaN)|(INF|NaN)[0-9]|(INF|NaN)\\.[0-9]|(INF|NaN)[eE][-+0-9]")),
         "non-finite text run together with number text"},
        {QRegularExpression(QStringLiteral("(?<![A-Za-z0-9_.])[0-9]*\\.?[0-9]+[eE][-+]?(?![-+0-9A-Za-z])")),
         "exponent without digits"},
        {QRegularExpression(QStringLiteral("(?<![A-Za-z0-9_.\\-])-(0+\\.?0*|\\.0+)(?![0-9.A-Za-z])")),
         "zero printed with a sign"},
        {QRegularExpression(QStringLiteral("[\\x{0000}-\\x{0008}\\x{000B}\\x{000C}\\x{000E}-\\x{001F}\\x{FFFD}]")),
         "control character or undecodable text"},
    };
    return table;
}

bool userTyped(const QString &text, const QString &match, const QStringList &typed)
{
    for (const QString &t : typed)
        if (!t.isEmpty() && t.contains(match) && t.size() <= text.size() && text.contains(t))
            return true;
    return false;
}

} // namespace

QStringList unseemlyParts(const QString &text, const QStringList &typed)
{
    QStringList out;
    // Each distinct part is looked up once: a long pasted text can hold a
    // thousand copies of one part, and a long run thousands of entries.
    QHash<QString, bool> usersOwn;
    for (const Rule &r : rules()) {
        auto it = r.re.globalMatch(text);
        while (it.hasNext()) {
            const QString m = it.next().captured(0);
            auto known = usersOwn.constFind(m);
            if (known == usersOwn.constEnd())
                known = usersOwn.insert(m, userTyped(text, m, typed));
            if (*known)
                continue;
            QString shown = m;
            for (QChar &c : shown)
                if (c.unicode() < 0x20)
                    c = QChar(0x2400 + c.unicode()); // the control picture, so the report stays readable
            out << QStringLiteral("\"%1\" (%2)").arg(shown, QLatin1String(r.why));
        }
    }
    return out;
}

QStringList enteredTexts(const QString &entry)
{
    if (entry.isEmpty())
        return {};
    QStringList out{entry};
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    if (entry.contains(lineEnd))
        for (const QString &line : entry.split(lineEnd, Qt::SkipEmptyParts))
            if (!out.contains(line))
                out << line;
    return out;
}

} // namespace velmora::robustness
