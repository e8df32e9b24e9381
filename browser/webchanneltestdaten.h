// The test data interface of the web channel: a working copy of the page
// set support/webchannel/test with the server's port and access key in its
// script, and answers to the pages' "Dx:" requests from templates and
// built-in sample rows. While it lives it answers the channel; when it goes,
// the pages' connections are closed.
#pragma once

#include "browser/webchannel.h"

#include <QString>

class CtestDatenInterface : public CWebChannelCallInterface {
public:
    // The sample user of the check rows.
    static const char* const BEISPIEL_BENUTZER;

    CtestDatenInterface();
    ~CtestDatenInterface() override;

    void daten_empfangen(const QString& text) override;

    // Whole text of a file of the page set; empty when it cannot be read.
    QString lese_vorlage(const QString& name) const;
    QString lese_arbeitsdatei(const QString& name) const;
    // A folder of this run, private to the user.
    const QString& gib_arbeitsverzeichnis() const { return farbeitsverzeichnis; }
    const QString& gib_quellverzeichnis() const { return fquellverzeichnis; }

    // Copies the tree (symbolic links left out); failures are ignored.
    static void kopiere_verzeichnis(const QString& quelle, const QString& ziel);

private:
    QString fquellverzeichnis;
    QString farbeitsverzeichnis;
};
