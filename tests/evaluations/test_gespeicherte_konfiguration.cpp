// Saving an evaluation's configuration line as its settings and into an
// automatic job file, with the per-sector settings keys.
#include "evaluations/gespeicherte_konfiguration.h"

#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cexceldialog.h"
#include "tests/evaluations/dateidialog_antwort.h"

#include "foundation/shell/registrierung_anwendung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class KonfAuswertung : public CBasisAuswertungen {
public:
    KonfAuswertung() : CBasisAuswertungen(nullptr, CQString()) {}
    CQString gib_blattname() override { return blatt; }
    CQString gib_auswertungsname() override { return name; }
    void schreibe_konfiguration(CQString text) override { gespeichert << text; }
    CQString blatt;
    CQString name;
    QStringList gespeichert;
};

class SpartenInterface : public CBasisAWInterface {
public:
    explicit SpartenInterface(const char* sparte) : fsparte(sparte) {}
    CQString gib_spartenname() override { return CQString(fsparte); }
    const char* fsparte;
};

class MitInterface {
public:
    explicit MitInterface(CBasisAWInterface* neu) : falt(gib_aw_interface()) { setze_aw_interface(neu); }
    ~MitInterface() { setze_aw_interface(falt); }

private:
    CBasisAWInterface* falt;
};

CQString zeile(const CQString& name, const CQString& blatt) { return CQString(name + QLatin1Char('|') + blatt); }

const char* const kSparten[] = {"zevav", "gas", "wasser", "abwasser", "fernwaerme"};

class GespeicherteKonfiguration : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        leere();
    }
    void TearDown() override { leere(); }
    static void leere()
    {
        for (const char* s : kSparten) {
            CExcelDialog::setze_auswjob_einstellung(CQString(), CQString(s));
            CExcelDialog::setze_auswname_einstellung(CQString(), CQString(s));
            CExcelDialog::setze_excelsheet_einstellung(CQString(), CQString(s));
        }
    }
};

TEST_F(GespeicherteKonfiguration, EinstellungenSpeichern)
{
    const struct {
        const char* blatt;
        const char* name;
        const char* gespeichert;
    } faelle[] = {
        {"/", "Netz", "Netz|_"},
        {"a/b/c", "Netz", "Netz|a_b_c"},
        {"", "Netz", nullptr},
        {"Blatt", "", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.blatt);
        KonfAuswertung a;
        a.blatt = CQString(f.blatt);
        a.name = CQString(f.name);
        const CQString ergebnis = speichere_einstellungen(a, &zeile);
        if (f.gespeichert) {
            EXPECT_EQ(a.gespeichert, QStringList{QString::fromLatin1(f.gespeichert)});
            EXPECT_EQ(QString(ergebnis), QString::fromLatin1(f.gespeichert));
        } else {
            EXPECT_TRUE(a.gespeichert.isEmpty());
            EXPECT_TRUE(ergebnis.isEmpty());
        }
    }
}

TEST_F(GespeicherteKonfiguration, AuswertejobJeSparte)
{
    for (const char* sparte : kSparten) {
        SCOPED_TRACE(sparte);
        SpartenInterface iface(sparte);
        MitInterface mit(&iface);
        CExcelDialog::setze_auswjob_einstellung(CQString("alt.job"), CQString(sparte));
        KonfAuswertung a;
        a.blatt = CQString("Start");
        a.name = CQString("Statistik");
        QStringList geschrieben;
        auto dialog = [&](QWidget*, const CQString& s, const CQString& job, const CQString& name,
                          const CQString& blatt) {
            EXPECT_EQ(QString(s), QString::fromLatin1(sparte));
            EXPECT_EQ(QString(job), QStringLiteral("alt.job"));
            EXPECT_EQ(QString(name), QStringLiteral("Statistik"));
            EXPECT_EQ(QString(blatt), QStringLiteral("Start"));
            // As the dialog's OK: the fields go into the sector's settings.
            CExcelDialog::setze_auswjob_einstellung(CQString("neu.job"), s);
            CExcelDialog::setze_auswname_einstellung(CQString("Stat2"), s);
            CExcelDialog::setze_excelsheet_einstellung(CQString("Jahr/Monat"), s);
            return true;
        };
        auto schreiber = [&](const CQString& job, const CQString& name, const CQString& blatt,
                             const CQString& z, const bool& flag) {
            geschrieben << job << name << blatt << z << (flag ? "1" : "0");
        };
        const CQString z = speichere_auswertejob(nullptr, a, &zeile, dialog, schreiber);
        EXPECT_EQ(QString(z), QStringLiteral("Stat2|Jahr_Monat"));
        EXPECT_EQ(geschrieben, (QStringList{"neu.job", "Stat2", "Jahr_Monat", "Stat2|Jahr_Monat", "0"}));
        // The next interactive export proposes the confirmed sheet.
        EXPECT_EQ(QString(CExcelDialog::gib_excelsheet_einstellung(CQString(sparte))),
                  QStringLiteral("Jahr/Monat"));
        for (const char* andere : kSparten)
            if (QLatin1String(andere) != QLatin1String(sparte))
                EXPECT_TRUE(CExcelDialog::gib_excelsheet_einstellung(CQString(andere)).isEmpty()) << andere;
        leere();
    }
}

TEST_F(GespeicherteKonfiguration, AuswertejobOhneAngabenSchreibtNichts)
{
    SpartenInterface iface("zevav");
    MitInterface mit(&iface);
    const struct {
        bool ok;
        const char* job;
        const char* name;
        const char* blatt;
    } faelle[] = {
        {false, "a.job", "N", "B"},
        {true, "", "N", "B"},
        {true, "a.job", "", "B"},
        {true, "a.job", "N", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.job);
        KonfAuswertung a;
        a.blatt = CQString("B");
        a.name = CQString("N");
        int schreibvorgaenge = 0;
        auto dialog = [&](QWidget*, const CQString& s, const CQString&, const CQString&, const CQString&) {
            CExcelDialog::setze_auswjob_einstellung(CQString(f.job), s);
            CExcelDialog::setze_auswname_einstellung(CQString(f.name), s);
            CExcelDialog::setze_excelsheet_einstellung(CQString(f.blatt), s);
            return f.ok;
        };
        auto schreiber = [&](const CQString&, const CQString&, const CQString&, const CQString&, const bool&) {
            ++schreibvorgaenge;
        };
        EXPECT_TRUE(speichere_auswertejob(nullptr, a, &zeile, dialog, schreiber).isEmpty());
        EXPECT_EQ(schreibvorgaenge, 0);
    }
}

TEST_F(GespeicherteKonfiguration, JobdialogSchreibtDieJobdatei)
{
    QTemporaryDir verz;
    ASSERT_TRUE(verz.isValid());
    const QString job = verz.filePath(QStringLiteral("auswertung.inf"));
    SpartenInterface iface("gas");
    MitInterface mit(&iface);
    KonfAuswertung a;
    a.blatt = CQString("Jahr/Monat");
    a.name = CQString("Netzstatistik");
    // The job file is chosen with "Ändern" and given without its extension.
    orvesta::test::CDateidialogAntwort dateidialog;
    dateidialog.waehle(verz.filePath(QStringLiteral("auswertung")));
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CExcelDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->gib_name(), QStringLiteral("CExcelDialog"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Beschreibung der Auswertung"));
        EXPECT_EQ(d->lineAwname->text(), QStringLiteral("Netzstatistik"));
        EXPECT_EQ(d->lineExcelLeaf->text(), QStringLiteral("Jahr/Monat"));
        d->pushButtonAendern->click();
        d->pushButtonOK->click();
        if (d->isVisible()) d->reject();
    });
    const CQString z = speichere_auswertejob(nullptr, a, &zeile, {}, {});
    EXPECT_EQ(QString(z), QStringLiteral("Netzstatistik|Jahr_Monat"));
    EXPECT_EQ(QString(CExcelDialog::gib_auswjob_einstellung(CQString("gas"))), job);
    EXPECT_TRUE(CExcelDialog::gib_auswjob_einstellung(CQString("zevav")).isEmpty());
    QFile datei(job);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_TRUE(QString::fromUtf8(datei.readAll()).contains(QStringLiteral("Netzstatistik|Jahr_Monat")));
}

}  // namespace
