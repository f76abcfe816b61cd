// A copy of the program that only saves its preferences, again and again,
// into the folder it is given: tests run several at once, or kill one
// mid-write, as a user with two copies open or a crash would.
//
//   prefs_save_loop <folder> <saves>    (saves 0: until killed)
//
// Prints "saving" as it starts saving (its start-up takes far longer than a
// save), then the number of saves that failed, and exits with 0 only when
// none did.
#include "app/settings.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    velmora::shell::Settings settings;
    settings.setFolderForTesting(argv[1]);
    const long saves = std::strtol(argv[2], nullptr, 10);
    long failed = 0;
    std::printf("saving\n");
    std::fflush(stdout);
    // The values change at every save, so a reader can tell a whole file
    // of one save from a mix of two.
    for (long i = 0; saves <= 0 || i < saves; ++i)
        if (!settings.write(i % 6, i % 2 == 0))
            ++failed;
    std::printf("%ld\n", failed);
    return failed == 0 ? 0 : 1;
}
