// Stands in for the mailer of report mails: an executable "MailBridge"
// in the program root, and a starter that records the subject of each
// interface file instead of running it.
#pragma once

#include "evaluations/cgmail.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace orvesta::test {

class CMailAttrappe {
public:
    explicit CMailAttrappe(const QString& programmordner)
    {
        QDir().mkpath(programmordner);
        QFile programm(programmordner + QStringLiteral("/MailBridge"));
        if (programm.open(QIODevice::WriteOnly | QIODevice::Truncate)) programm.write("#!/bin/sh\nexit 0\n");
        programm.close();
        programm.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        falt = CGMail::setze_starter([this](CProzess&) {
            QFile datei(gib_arbeitsverzeichnis_dir().absoluteFilePath(QStringLiteral(".mapi.txt")));
            QString text = datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
            if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
            betreffe << text.split(QStringLiteral("\r\n")).value(2);
            schnittstellen << text;
            return gelingt;
        });
    }
    ~CMailAttrappe()
    {
        CGMail::setze_starter(falt);
        CGMail::setze_versand_beendet(true);
    }
    CMailAttrappe(const CMailAttrappe&) = delete;
    CMailAttrappe& operator=(const CMailAttrappe&) = delete;

    // Subjects of the mails started, in order.
    QStringList betreffe;
    // The whole interface file of each mail.
    QStringList schnittstellen;
    // What the start answers.
    bool gelingt = true;

private:
    CGMail::FStarter falt;
};

}  // namespace orvesta::test
