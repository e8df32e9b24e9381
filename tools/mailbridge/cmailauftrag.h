// One mail as the interface file gives it, handed to the mail session.
#pragma once

#include <QString>
#include <QStringList>

struct CMailAuftrag {
    QStringList fto;
    QStringList fcc;
    QStringList fbcc;
    QString fbetreff;
    QString ftext;
    // Paths with "\" as separator, as the interface file's reader makes them.
    QStringList fanlagen;
    // Display names of the attachments.
    QStringList ftitel;
};
