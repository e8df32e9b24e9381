// Commits the fault its argument names; the sanitizers must report it and,
// but for the leak (found at exit), stop the program there.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int* volatile behalten = nullptr;

__attribute__((noinline)) void verliere()
{
    behalten = static_cast<int*>(std::malloc(4 * sizeof(int)));
    behalten = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* fall = argc > 1 ? argv[1] : "";
    volatile int index = 4;
    if (std::strcmp(fall, "heap-buffer-overflow") == 0) {
        int* volatile feld = new int[4]();
        volatile int gelesen = feld[index];
        static_cast<void>(gelesen);
        delete[] feld;
    } else if (std::strcmp(fall, "signed-integer-overflow") == 0) {
        volatile int zahl = INT_MAX;
        zahl = zahl + index;
    } else if (std::strcmp(fall, "leak") == 0) {
        verliere();
        return 0;
    }
    std::puts("probe went on");
    return 0;
}
