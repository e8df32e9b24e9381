// Creating the yearly record of a new network and deleting a network
// through the server.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Puts the key into a temporary network and takes its text, so that messages can name a network
// before any record of it exists.
CQString text_des_schluessels(const CSchluessel& schluessel)
{
    CGGDatensatz netz;
    *netz.gib_schluessel() = schluessel;
    return netz.gib_text(3, false);
}

double als_zahl(const QString& text)
{
    bool ok = false;
    // The first attempt expects a decimal point, whatever the system's language: "1.5" gives 1.5.
    // "1,5" fails there and is read by the system's locale, giving 1.5 where the comma is the
    // decimal sign. Text that neither attempt can read gives 0.
    const double wert = text.toDouble(&ok);
    return ok ? wert : QLocale::system().toDouble(text);
}

}  // namespace

// Returns the loaded network for the key if there is one, otherwise a new record, stored first
// when there is a database. Null means failure. Test the returned pointer and not angelegt, which
// is already true when a later step of the creation fails.
std::shared_ptr<CGGDatensatzBasis> CUX_Zevav::lege_netzdaten_an(const CSchluessel& schluessel, CStandort* standort,
                                                                 bool& angelegt)
{
    angelegt = false;
    const CQString schluesseltext = text_des_schluessels(schluessel);
    // A negative id means that the database does not know the key.
    if (mit_datenbank() && CImport::gibNetzID(schluessel) >= 0) {
        const CQString warnung = CQString("Netz %1 ist bereits in Datenbank vorhanden !").arg(schluesseltext);
        CQCat::gib_instanz()->warn(warnung);
        CQMessageBox::warning(gib_hauptwidget(), gib_programmname(), warnung);
        CQString fehler;
        if (CImport::gib_zugriffsweg() == CImport::EZugriffsweg::client) {
            bool gesperrt = false;
            bool geaendert = false;
            fehler = CImport::LeseNetz(schluessel, CZeitVDN(), false, gesperrt, geaendert);
        }
        // Stops here so that no second record is created for a network that is stored but could
        // not be read.
        if (!fehler.isEmpty()) {
            const CQString text =
                CQString("Netz %1 kann NICHT aus Datenbank gelesen werden: %2").arg(schluesseltext, fehler);
            CQCat::gib_instanz()->warn(text);
            CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
            return {};
        }
        // Also keeps the lookup below from warning a second time about the same network.
        angelegt = true;
    }
    if (CNetzZeiger vorhanden = gib_netzdaten_zu_schluessel(schluessel)) {
        if (!angelegt) {
            const CQString warnung = CQString("Netz %1 ist bereits vorhanden !").arg(schluesseltext);
            CQCat::gib_instanz()->warn(warnung);
            CQMessageBox::warning(gib_hauptwidget(), gib_programmname(), warnung);
        }
        return vorhanden;
    }
    angelegt = true;
    std::shared_ptr<CGGDatensatz> netz;
    try {
        // An exception is logged and ends in a null result, so it does not reach the caller.
        netz = CGGDatensaetze::neuesNetz(schluessel);
    } catch (CFehlerBasis& f) {
        fang_protokolliere(f, CQString("Fehler beim Anlegen des Netzes"));
        return {};
    }
    if (!netz) return {};
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // For this customer version the nominal voltage is preset from the text of the key's voltage
    // group, converted by als_zahl.
    if (gib_ovmisc_kundenversion() == 23)
        netz->setze_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG,
                                 als_zahl(gib_spannung_text(schluessel.spgruppe)));
    netz->setze_zeitersteaenderung(jetzt);
    netz->setze_userersteaenderung(gib_anwender());
    netz->setze_schreibschutz(false);
    netz->setze_standort(standort);
    // -1 stands for "no database row"; loesche_netz_ueber_server sets the same value after a
    // deletion. It has to be set before erzeugeNetz, so that it cannot overwrite an id assigned
    // while storing.
    netz->setze_iddatenbank(-1);
    if (gib_ovmisc_dienste().gib_erfassungsmodus() == 4)
        netz->setze_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ, 2);
    // Without a database the record stays in memory and goes straight to the tree.
    if (mit_datenbank()) {
        const CQString fehler = CImport::erzeugeNetz(netz);
        if (!fehler.isEmpty()) {
            const CQString text =
                CQString("Netz %1 kann NICHT in Datenbank angelegt werden: %2").arg(netz->gib_text(3, false), fehler);
            CQCat::gib_instanz()->error(text);
            zeige_protokollfenster();
            CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
            // Leaves before the tree is touched, so a network that the database refused gets no
            // row there.
            return {};
        }
    }
    zeige_netz_im_datenbaum(netz);
    return netz;
}

bool CUX_Zevav::loesche_netz(bool mitstoerungen, bool mitlockmechanismus,
                             const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    // Deletion exists for the client route alone; on other routes nothing is asked or changed.
    if (CImport::gib_zugriffsweg() != CImport::EZugriffsweg::client) return false;
    return loesche_netz_ueber_server(mitstoerungen, mitlockmechanismus, netz);
}

// Asks the user, then optionally the lock, then deletes on the server, and only after that changes
// the record, the windows and the tree. Each earlier exit returns false and leaves these three as
// they were.
bool CUX_Zevav::loesche_netz_ueber_server(bool mitstoerungen, bool mitlockmechanismus,
                                          const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    if (!netz) return false;
    QWidget* eltern = gib_hauptwidget();
    if (CQMessageBox::question(eltern, CQString(gib_titel_nicht_implementiert()),
                               CQString("In der Beta wird nicht überprüft ob an einem Netz noch Störungen hängen. "
                                        "Fortfahren?"),
                               QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    // Read now because the id in the record is overwritten with -1 after the deletion, while the
    // tree row is still looked up by the old one.
    const int dbid = netz->gib_iddatenbank();
    CZevavFassade& fassade = CZevavFassade::gib_instanz();
    // Two kinds of failure are kept apart: a fassade call that returns false got no answer, while
    // a call that returns true with a text carries the server's refusal. Both lambdas return false
    // so that they can end the method directly.
    const auto keine_antwort = [eltern] {
        CQMessageBox::critical(eltern, CQString("gRPC Failure"), CQString(KEINE_ANTWORT_VOM_SERVER));
        return false;
    };
    const auto fehler_vom_server = [eltern](const CQString& fehler) {
        CQMessageBox::critical(eltern, CQString("Fehler"), CQString("Antwort vom Server: ") + fehler);
        return false;
    };
    if (mitlockmechanismus) {
        bool gesperrt = false;
        bool gesperrt_von_mir = false;
        CQString halter;
        CQString meldung;
        // Asks about the lock before the deletion, so that the message can name the user who holds
        // it.
        if (!fassade.schreibberechtigungNetz(dbid, false, gesperrt, gesperrt_von_mir, halter, meldung))
            return keine_antwort();
        if (!meldung.isEmpty()) return fehler_vom_server(meldung);
        if (gesperrt) {
            CQMessageBox::critical(eltern, CQString("Fehler"), CQString("Das Netz wird bearbeitet von '%1'").arg(halter));
            return false;
        }
    }
    CQString fehler;
    if (!fassade.loescheNetz(mitstoerungen, mitlockmechanismus, *netz, fehler)) return keine_antwort();
    if (!fehler.isEmpty()) return fehler_vom_server(fehler);
    // From here on the server has confirmed the deletion, so the record must no longer refer to a
    // database row.
    netz->setze_iddatenbank(-1);
    if (QMdiArea* mdi = gib_modul_mdi())
        if (QMdiSubWindow* fenster = mdi->currentSubWindow()) delete fenster;
    const auto& dienste = gib_komponentenbaum_dienste();
    if (dienste.gib_dockbaum)
        if (CClientKomponentenBaum* baum = dienste.gib_dockbaum(CClientKomponentenBaum::NETZBAUM))
            baum->entferne_item_dbid(dbid);
    return true;
}
