// Helper program of the process-runner tests. Options, handled in order:
//   --aus TEXT       TEXT and a line end on standard output
//   --fehler TEXT    TEXT and a line end on standard error
//   --rest TEXT      TEXT without line end on standard error
//   --warte MS       sleeps MS milliseconds
//   --marke PFAD     creates the file PFAD (shows that the program got there)
//   --args PFAD      writes every further argument, one a line, to PFAD
//   --exit N         exit code N (default 0)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    int code = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hat_wert = i + 1 < argc;
        if (option == "--args" && hat_wert) {
            std::ofstream datei(argv[++i]);
            for (int j = i + 1; j < argc; ++j) datei << argv[j] << '\n';
            break;
        }
        if (!hat_wert) break;
        const std::string wert = argv[++i];
        if (option == "--aus") {
            std::cout << wert << std::endl;
        } else if (option == "--fehler") {
            std::cerr << wert << std::endl;
        } else if (option == "--rest") {
            std::cerr << wert << std::flush;
        } else if (option == "--warte") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(wert.c_str())));
        } else if (option == "--marke") {
            std::ofstream datei(wert);
            datei << "x\n";
        } else if (option == "--exit") {
            code = std::atoi(wert.c_str());
        }
    }
    return code;
}
