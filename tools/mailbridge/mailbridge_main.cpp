// MailBridge: hands one mail to the desktop's mail client (see mailbridge.h).
#include "tools/mailbridge/mailbridge.h"

#include <QCoreApplication>

#include <clocale>

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    CStandardKonsole konsole;
    return fuehre_mailbridge_aus(QCoreApplication::arguments(), konsole);
}
