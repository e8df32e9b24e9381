/*
 * Checks the path of a help request from the program's hooks to the external viewer. The help
 * system is given a shell script as its program, and registriere_hilfesystem fills the hooks that
 * the test then calls. The script appends its standard input to a file, where the test looks for
 * the command with the expected page address. The program, directory and name have to be set
 * before the first request.
 */
#include "zevav/app/hilfe_anbindung.h"

#include "evaluations/chilfesystem.h"
#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "zevav/app/hauptfenster_haken.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The program's help hooks reach the help viewer (a script that copies its
// input into a file).
TEST(HilfeAnbindung, HelpHooksSendThePageToTheViewer)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString programm = ordner.filePath("betrachter.sh");
    QFile skript(programm);
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    // exec replaces the shell by cat, so killing the process at the end hits the program that
    // holds the file.
    skript.write("#!/bin/sh\nexec cat >> \"$(dirname \"$0\")/stdin.txt\"\n");
    skript.close();
    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    QFile index(ordner.filePath("hilfe_index.txt"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // Each line maps a help key to a page: the key "steuerdaten" leads to steuer.html.
    index.write("default;index.html\nsteuerdaten;steuer.html\n");
    index.close();

    CHilfeSystem* haupt = CHilfeSystem::gib_hilfesystem();
    haupt->setze_programm(CQString(programm));
    haupt->setze_verzeichnis(CQString(ordner.path()));
    haupt->setze_name(CQString("Orvesta"));
    registriere_hilfesystem();

    // The viewer is another process, so the file is polled for up to 3 seconds until the given
    // part appears. On a timeout the text read so far comes back and the caller's check fails with
    // it.
    auto eingang = [&](const QByteArray& teil) {
        QByteArray inhalt;
        QTest::qWaitFor(
            [&] {
                QFile datei(ordner.filePath("stdin.txt"));
                if (datei.open(QIODevice::ReadOnly)) inhalt = datei.readAll();
                return inhalt.contains(teil);
            },
            3000);
        return inhalt;
    };
    ASSERT_TRUE(gib_hauptfenster_haken().zeige_hilfe);
    gib_hauptfenster_haken().zeige_hilfe(CQString("default"), false);
    EXPECT_TRUE(eingang("qthelp://zel.orvesta/Orvesta/index.html;show").contains(
        "SetSource qthelp://zel.orvesta/Orvesta/index.html;show"));

    gib_steuer_gui_dienste().zeige_hilfe(CQString("steuerdaten"));
    // The control data help asks for "hide", whereas the main window call above with false gave
    // "show".
    EXPECT_TRUE(eingang("Orvesta/steuer.html;hide").contains("SetSource qthelp://zel.orvesta/Orvesta/steuer.html;hide"));

    // The asset-simulation collection with the panes always shown.
    gib_hauptfenster_haken().zeige_hilfe(CQString("asset_simulation"), true);
    EXPECT_TRUE(eingang("zel.asset_simulation").contains(
        "SetSource qthelp://zel.asset_simulation/asset_simulation/index.html;show bookmarks"));

    // The viewer is stopped before the temporary directory with its script is removed.
    if (QProcess* p = haupt->gib_prozess()) {
        p->kill();
        p->waitForFinished(3000);
    }
    // Empties the hooks again, so later tests in this program do not reach the viewer.
    setze_steuer_gui_dienste(nullptr);
    setze_ovmisc_dienste(nullptr);
    setze_einstellungs_hilfe(nullptr);
    gib_hauptfenster_haken().zeige_hilfe = nullptr;
}

}  // namespace
