// The documents page of the fault form: a read-only fault leaves its list
// unchangeable, an editable one changeable again.
#include "zevav/entry/dokumentseite.h"
#include "zevav/entry/erfassungsseiten.h"
#include "zevav/master/imports/cidocument.h"

#include "foundation/shell/cqtableview.h"
#include "tests/support/boxantworten.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

namespace {

TEST(Dokumentseite, NurLesbareStoerungAendertKeineDokumente)
{
    QTemporaryDir ordner;
    QTemporaryDir quelle;
    ASSERT_TRUE(ordner.isValid() && quelle.isValid());
    // Document folder and page factory are global to the program. Both are remembered here and put
    // back at the end, so that later tests don't work in the deleted temporary folder.
    const CQString alter_ordner = CIDocument::gib_dokumentenordner();
    CIDocument::setze_dokumentenordner(CQString(ordner.path()));
    const auto alte_fabrik = gib_erfassungsseiten().erzeuge_dokumentseite;
    registriere_dokumentseite();
    orvesta::test::CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("Ja"));

    QWidget eltern;
    std::unique_ptr<CDokumentseite> seite(gib_erfassungsseiten().erzeuge_dokumentseite(&eltern, nullptr));
    ASSERT_TRUE(seite);
    auto* liste = dynamic_cast<CDocument*>(seite->gib_widget());
    ASSERT_NE(liste, nullptr);
    {
        // The file on disk carries the prefix, the list entry does not: "K_" and "D000.pdf"
        // together name K_D000.pdf.
        QFile f(ordner.filePath("K_D000.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        QFile f(quelle.filePath("neu.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    liste->setze_dokumente(CQString("K_"), {"D000.pdf"}, {"Bericht"});

    seite->setze_editierbar(false);
    EXPECT_FALSE(liste->ist_editierbar());
    // A row is selected so that deleting has a target and the lock is the only reason for
    // refusing. The refusal is silent: no box may have appeared, although an answer is already
    // waiting.
    liste->gib_tabelle()->selectRow(0);
    liste->DeleteDoc();
    liste->slotDropFile({quelle.filePath("neu.pdf")}, false);
    EXPECT_TRUE(QFile::exists(ordner.filePath("K_D000.pdf")));
    EXPECT_EQ(liste->gib_dokumente().first, QStringList({"D000.pdf"}));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(boxen.texte().isEmpty());

    seite->setze_editierbar(true);
    EXPECT_TRUE(liste->ist_editierbar());
    // The same selection and call as before now remove both file and entry, which shows that the
    // lock was what stopped them.
    liste->gib_tabelle()->selectRow(0);
    liste->DeleteDoc();
    EXPECT_FALSE(QFile::exists(ordner.filePath("K_D000.pdf")));
    EXPECT_TRUE(liste->gib_dokumente().first.isEmpty());

    // The page goes before its parent widget and while the temporary folder is still set.
    seite.reset();
    gib_erfassungsseiten().erzeuge_dokumentseite = alte_fabrik;
    CIDocument::setze_dokumentenordner(alter_ordner);
}

}  // namespace
