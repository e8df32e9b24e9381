// Fixture of the conversion tests: the transfer state with a recorded status
// file, a job log that keeps its lines and can act on a progress step, and a
// combination 2023 "1234"-"1" with one low- and one medium-voltage network.
#pragma once

#include "tests/zevav/bna/bna_testdaten.h"

#include "foundation/gui/ccbaselog.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnauebertragung.h"
#include "zevav/model/vdnnetzwerte.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocumentFragment>

#include <functional>

namespace bna_test {

// The dialog's state; the status file is recorded, not written.
class CTestUebertragung : public CBNAUebertragung {
public:
    bool schreibe_statusdatei() override
    {
        fstatus_geschrieben << fanzahl_unt_gesamt;
        return fstatus_geschrieben.size() != fstatus_fehlschlag;
    }
    void aktualisiere_status() override { ++faktualisiert; }

    QStringList fstatus_geschrieben;
    // The call (1 or 2) that fails; 0: none.
    int fstatus_fehlschlag = 0;
    int faktualisiert = 0;
};

class CKonvertierungsLog : public CCBaseLog {
public:
    struct SZeile {
        QString text;
        int level;
    };

    CKonvertierungsLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    ~CKonvertierungsLog() override { verlasse_loggruppen(); }
    void thread_beendet() override {}
    void setze_gesamtschritte(const unsigned int& anzahl) override { fgesamt = anzahl; }
    void setze_fortschritt(const unsigned int& schritt) override
    {
        fschritt = schritt;
        if (beim_schritt) beim_schritt(schritt);
    }
    void schreibe_zeile(const CQString& text, const int& level) override
    {
        QString t = text;
        t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        t.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        zeilen.push_back({QTextDocumentFragment::fromHtml(t).toPlainText(), level});
        if (level == 2) setze_fehler();
    }
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}

    QStringList texte() const
    {
        QStringList t;
        for (const SZeile& z : zeilen) t << z.text;
        return t;
    }
    // Level of the first line with this text; -1 when there is none.
    int level(const QString& text) const
    {
        for (const SZeile& z : zeilen)
            if (z.text == text) return z.level;
        return -1;
    }

    std::vector<SZeile> zeilen;
    unsigned fgesamt = 0;
    unsigned fschritt = 0;
    std::function<void(unsigned)> beim_schritt;
};

class KonvertierungTest : public BnaTest {
protected:
    KonvertierungTest()
    {
        fdialog.fjahr = CQString("2023");
        fdialog.fbetriebsnummer = CQString("1234");
        fdialog.fnetzbereich = CQString("1");
    }

    // 150 final customers on low voltage; 10 MVA operator-side and 30 MVA
    // customer-side transformers on medium voltage.
    void baue_kombination()
    {
        fns = netz(0, "1234", "1", 2023, "NS1");
        fns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 150);
        fms = netz(2, "1234", "1", 2023, "MS1");
        fms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
        fms->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 30);
    }

    void lade_netz()
    {
        fdialog.fbna_netz = std::make_unique<CBNANetz>(CBNANetz::GESPEICHERT, 2023, CQString("1234"), CQString("1"));
    }

    QString pfad(const char* endung) const { return fordner.filePath(QStringLiteral("2023_1234_1") + endung); }

    QByteArray lies(const char* endung) const
    {
        QFile f(pfad(endung));
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        return f.readAll();
    }

    // Names in the folder that are not the test's own.
    QStringList dateien() const { return QDir(fordner.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    CTestUebertragung fdialog;
    std::shared_ptr<CGGDatensatz> fns, fms;
};

}  // namespace bna_test
