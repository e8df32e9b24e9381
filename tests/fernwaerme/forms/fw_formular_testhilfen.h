// What the tests of the district-heating entry forms share: a database with
// two sessions (tests/fernwaerme/db), a stored network and fault with the
// write rights set, the screenshot folder and a setting kept while a test
// runs.
#pragma once

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "tests/fernwaerme/db/fw_zwei_sitzungen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDir>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvesta::test {

inline QStringList fw_tabtexte(const QTabWidget* tabs)
{
    QStringList texte;
    for (int i = 0; i < tabs->count(); ++i)
        texte << tabs->tabText(i);
    return texte;
}

inline QString fw_artefakt(const QString& name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
    return QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/") + name;
}

// A yes/no setting for the test's time.
class CFWEinstellungFuerTest {
public:
    CFWEinstellungFuerTest(const char* schluessel, bool wert)
        : fschluessel(schluessel), falt(gib_ebool_einstellung(schluessel))
    {
        setze_einstellung_wert(fschluessel, wert);
    }
    ~CFWEinstellungFuerTest() { setze_einstellung_wert(fschluessel, falt); }
    CFWEinstellungFuerTest(const CFWEinstellungFuerTest&) = delete;
    CFWEinstellungFuerTest& operator=(const CFWEinstellungFuerTest&) = delete;

private:
    std::string fschluessel;
    EBool falt;
};

class FWFormularTest : public FWDbTest {
protected:
    static void SetUpTestSuite()
    {
        registriere_anwendung_einstellungen();
        registriere_fernwaerme_einstellungen();
    }
    // A stored network of anna's, released, with both write rights.
    std::unique_ptr<CFWNetz> gespeichertes_netz(const char* nummer = "N-1")
    {
        auto netz = std::make_unique<CFWNetz>(CFWSchluessel(CQString("4711"), CQString(nummer), 2024));
        netz->setze_ersteller(CQString("anna"));
        netz->setze_erstelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        netz->setze_aktuelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        netz->setze_netzname(CQString("Heizwerk Süd"));
        EXPECT_EQ(QString(db().create_in_db(*netz)), QString());
        EXPECT_EQ(QString(db().save_in_db(*netz, true)), QString());
        netz->setze_schreibrecht(true);
        netz->setze_stoerungs_schreibrecht(true);
        netz->setze_schreibschutz(true);
        return netz;
    }
    // A stored fault of the network; released unless halten.
    std::unique_ptr<CFWStoerung> gespeicherte_stoerung(CFWNetz* netz, bool halten = false,
                                                       const char* nummer = "00001")
    {
        auto s = std::make_unique<CFWStoerung>(netz->gib_schluessel());
        s->setze_netz(netz);
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(2024);
        s->setze_ersteller(CQString("anna"));
        s->setze_erstelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        s->setze_aktuelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        EXPECT_EQ(QString(db().create_in_db(*s)), QString());
        if (!halten) {
            EXPECT_EQ(QString(db().save_in_db(*s, true)), QString());
            s->setze_schreibschutz(true);
        }
        s->setze_schreibrecht(true);
        s->setze_geladen(true);
        return s;
    }
    QString netzwert(unsigned int spalte, int id) const { return fs->wert(e_t_FWnetze, spalte, id); }
    QString wert(unsigned int spalte, int id) const { return fs->wert(e_t_FWstoerungen, spalte, id); }
    // The row carries another user's lock.
    bool sperre_fuer(unsigned int tabelle, unsigned int lock, unsigned int anwender, unsigned int idspalte, int id,
                     const char* name)
    {
        return fs->sql(QStringLiteral("UPDATE %1 SET %2='X', %3='%4' WHERE %5=%6")
                           .arg(fs->tabelle(tabelle), fs->spalte(tabelle, lock), fs->spalte(tabelle, anwender),
                                QString::fromLatin1(name), fs->spalte(tabelle, idspalte))
                           .arg(id));
    }
    bool sperre_netz_fuer(int id, const char* name)
    {
        return sperre_fuer(e_t_FWnetze, e_fn_b_lock, e_fn_s_aktuellanwender, e_fn_r_id, id, name);
    }
    bool sperre_stoerung_fuer(int id, const char* name)
    {
        return sperre_fuer(e_t_FWstoerungen, e_fs_b_lock, e_fs_s_aktuellanwender, e_fs_r_id, id, name);
    }
};

}  // namespace orvesta::test
