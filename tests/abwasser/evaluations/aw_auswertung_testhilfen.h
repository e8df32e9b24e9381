// What the tests of the sewage evaluations share: the model tests' database
// access without database (the shipped table description), and one fixture
// set of sewage networks and faults in memory, removed again after each
// test.
#pragma once

#include "abwasser/db/cawdatabase.h"
#include "abwasser/evaluations/cawauswertungen.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"

#include "tests/abwasser/model/aw_testzugriff.h"
#include "tests/support/testhilfen.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <set>
#include <vector>

namespace orvesta::test {

// The fixture set: operators 0815 and 12 in 2024 (0815 with the networks
// 001 and 002, 12 with 001), 0815/001 again in 2023; four faults.
class AWAuswertungTest : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ImTempVerzeichnis::SetUp();
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        ASSERT_NE(fzugriff.gib_datenstruktur(), nullptr);
        fplausi = gib_sv_abwasser_plausi_classes().gib_qwert();
        leere();
    }
    void TearDown() override
    {
        leere();
        gib_sv_abwasser_plausi_classes().setze_qwert(fplausi);
        ImTempVerzeichnis::TearDown();
    }
    static void leere()
    {
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
    }

    CAWNetz& netz(const char* evu, const char* nr, int jahr, int id, const char* name)
    {
        auto* n = new CAWNetz(CAWSchluessel(CQString(evu), CQString(nr), static_cast<unsigned int>(jahr)));
        n->setze_id(id);
        n->setze_string(e_an_s_netzname, CQString(name));
        n->setze_gelesen(true);
        CAWNetze::fuege_netz_an(n);
        CAWNetze::aktualisiere_felder();
        return *n;
    }
    CAWStoerung& stoerung(CAWNetz& n, const char* nummer, int id, const CZeitVDN& meldezeit, const char* inhalt,
                          int pruefstatus)
    {
        auto* s = new CAWStoerung(n.gib_schluessel());
        s->setze_netz(&n);
        s->setze_nummer(CQString(nummer));
        s->setze_id(id);
        s->setze_meldezeit(meldezeit);
        s->setze_zeit(e_as_v_meld_zeit, meldezeit);
        s->setze_string(e_as_s_meld_inhalt, CQString(inhalt));
        s->setze_pruefstatus(pruefstatus, true);
        s->setze_gelesen(true);
        s->setze_darf_schreiben(true);
        CAWStoerung::fuege_stoerung_an(s);
        return *s;
    }
    // The fixture set.
    void baue_bestand()
    {
        CAWNetz& a = netz("0815", "001", 2024, 1, "Nord");
        CAWNetz& b = netz("0815", "002", 2024, 2, "Sued");
        CAWNetz& c = netz("12", "001", 2024, 3, "");
        CAWNetz& d = netz("0815", "001", 2023, 4, "Alt");
        stoerung(a, "S-1", 11, CZeitVDN(3, 2, 2024, 10, 0, 0, 0), "Rohrbruch", 1);
        stoerung(a, "S-2", 12, CZeitVDN(20, 6, 2024, 8, 30, 0, 0), "Geruch", 2);
        stoerung(c, "S-3", 13, CZeitVDN(1, 12, 2024, 23, 0, 0, 0), "Rohrbruch", 0);
        stoerung(d, "S-9", 14, CZeitVDN(5, 5, 2023, 12, 0, 0, 0), "Rueckstau", 1);
        (void)b;
    }

    awmodell::CAWTestZugriff fzugriff;
    CQString fplausi;
};

// The rows of an evaluation as texts, one line per row with the cells
// separated by "|" (dates as dd.MM.yyyy hh:mm).
inline std::vector<std::string> zeilen_von(CBasisAuswertungen& a)
{
    std::vector<std::string> zeilen;
    for (bool weiter = a.erste_zeile(); weiter; weiter = a.naechste_zeile()) {
        QStringList zellen;
        for (const QVariant& v : a.value_vector) {
            if (v.type() == QVariant::DateTime)
                zellen << v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
            else
                zellen << v.toString();
        }
        zeilen.push_back(zellen.join(QLatin1Char('|')).toStdString());
    }
    return zeilen;
}

}  // namespace orvesta::test
