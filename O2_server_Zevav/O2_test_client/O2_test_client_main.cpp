// O2_test_client --target=host:port --user=name --cmd=command --id=number
// [--testsession=id]; the test session's id also from O2_TESTSESSION.
#include "O2_server_Zevav/O2_test_client/o2_test_client.h"

#include "absl/flags/flag.h"
#include "absl/flags/parse.h"

#include <cstdlib>
#include <iostream>

ABSL_FLAG(std::string, target, "localhost:50061", "Server address");
ABSL_FLAG(std::string, user, "nobody", "User name");
ABSL_FLAG(std::string, cmd, "", "Command");
ABSL_FLAG(std::string, id, "", "db id");
ABSL_FLAG(std::string, testsession, "", "Test session id of the server (default: $O2_TESTSESSION)");

int main(int argc, char** argv)
{
    absl::ParseCommandLine(argc, argv);
    STestClientAufruf aufruf;
    aufruf.ziel = absl::GetFlag(FLAGS_target);
    aufruf.anwender = absl::GetFlag(FLAGS_user);
    aufruf.befehl = absl::GetFlag(FLAGS_cmd);
    aufruf.id = absl::GetFlag(FLAGS_id);
    aufruf.testsession = absl::GetFlag(FLAGS_testsession);
    if (aufruf.testsession.empty()) {
        const char* umgebung = std::getenv("O2_TESTSESSION");
        if (umgebung) aufruf.testsession = umgebung;
    }
    return fuehre_testclient_aus(aufruf, std::cout, std::cerr);
}
