/*
 * Keeps the four address lists of one side, the record's columns and the list colours in step when
 * one of them changes. Each change handler reads the lists' texts, stores the changed value,
 * derives neighbouring values through CFunktionenKastuv and refills the lists that depend on them.
 * Colouring comes last because it needs the values the lookups settled on. The initial filling
 * takes its values from the caller and leaves the record alone. The choice of an installation at
 * the end is a separate modal dialog that shares no state with the lists.
 */
#include "sektor/sektor_adresskette.h"

#include "sektor/csektordatensatz.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cfunktionenkastuv.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "users/rechte/cmitarbeiter.h"

#include <QPalette>
#include <QStringList>

#include <set>

using K = CFunktionenKastuv;

namespace {

CQString text_von(const QComboBox* box) { return CQString(box->currentText()); }

// Takes a value only when there is no choice to make: {"A"} gives "A", while an empty set and
// {"A", "B"} both give an empty string, which leaves the decision to the user.
CQString einziger(const std::set<CQString>& liste) { return liste.size() == 1 ? *liste.begin() : CQString(); }

void fuelle(CComboBox* box, const std::set<CQString>& werte, const CQString& aktuell)
{
    // The set hands its values over sorted and without duplicates, so the list needs no sorting of
    // its own.
    QStringList liste;
    for (const CQString& w : werte)
        liste << w;
    fuelle_combobox(box, liste, aktuell, true, true);
}

// A found postcode into the record and the list; else empty.
CQString uebernimm_plz(CSektorDatensatz& datensatz, const SSektorAdresslisten& g, const CQString& plz)
{
    // With nothing found, record and list keep their text, but the caller goes on with the empty
    // return value in its later lookups and colouring.
    if (!plz.isEmpty()) {
        datensatz.setze_string(g.plz_spalte, plz);
        g.plz->setze_aktuellen_text(plz);
    }
    return plz;
}

// The colours follow the values passed in, not the texts the lists show, so a caller can mark a
// list as empty without reading it back.
void faerbe_alle(const SSektorAdresslisten& g, const CQString& plz, const CQString& ort, const CQString& ortsteil,
                 const CQString& strasse)
{
    faerbe_sektor_adressliste(g.plz, plz);
    faerbe_sektor_adressliste(g.ort, ort);
    faerbe_sektor_adressliste(g.ortsteil, ortsteil);
    faerbe_sektor_adressliste(g.strasse, strasse);
}

}  // namespace

void faerbe_sektor_adressliste(CComboBox* box, const CQString& wert)
{
    // Works on a copy of the box's palette, so its other colours survive; the change shows only
    // once the copy is set again.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, wert.isEmpty() ? gib_sv_farbe_pflichteintrag().gib_qcolor() : QColor(Qt::white));
    box->setPalette(palette);
}

void fuelle_sektor_adresslisten(CCDataBase* db, const SSektorAdresslisten& g, CQString plz, const CQString& ort,
                                const CQString& ortsteil, const CQString& strasse)
{
    // Only a five-character postcode is looked up; the record keeps its own.
    if (plz.size() != 5)
        plz = CQString();
    std::set<CQString> alle_plz = K::gib_plz(db);
    // Offers "no postcode" as an entry; the set keeps it single if the lookup already returned
    // one.
    alle_plz.insert(CQString());
    fuelle(g.plz, alle_plz, plz);
    fuelle(g.ort, K::gib_orte(db, plz), ort);
    // Without a postcode or place the district list stays empty, and streets need at least one of
    // the three values. Example: postcode "4511" has four characters and counts as empty; with no
    // place but district "Nord", no districts are looked up, yet the streets are, by district
    // alone.
    const bool mit_ortsteilen = !plz.isEmpty() || !ort.isEmpty();
    fuelle(g.ortsteil, mit_ortsteilen ? K::gib_ortteile(db, plz, ort) : std::set<CQString>(), ortsteil);
    const bool mit_strassen = mit_ortsteilen || !ortsteil.isEmpty();
    fuelle(g.strasse, mit_strassen ? K::gib_strassen(db, plz, ort, ortsteil) : std::set<CQString>(), strasse);
    faerbe_alle(g, plz, ort, ortsteil, strasse);
}

bool sektor_adress_plz_geaendert(CCDataBase* db, CSektorDatensatz& datensatz, const SSektorAdresslisten& g,
                                 bool nur_bekannte)
{
    const CQString plz = text_von(g.plz);
    // Stored before the check below, so the record holds the typed postcode even when the function
    // returns false.
    datensatz.setze_string(g.plz_spalte, plz);
    // An unknown postcode leaves the rest of the address as it was.
    if (nur_bekannte && !K::pruefe_plz(db, plz))
        return false;
    const std::set<CQString> orte = K::gib_orte(db, plz);
    // The place settled here feeds the district lookup, and both feed the refills, so the order
    // from place to street matters.
    const CQString ort = einziger(orte);
    fuelle(g.ort, orte, ort);
    datensatz.setze_string(g.ort_spalte, ort);
    const std::set<CQString> ortsteile = K::gib_ortteile(db, plz, ort);
    const CQString ortsteil = einziger(ortsteile);
    fuelle(g.ortsteil, ortsteile, ortsteil);
    datensatz.setze_string(g.ortsteil_spalte, ortsteil);
    datensatz.setze_string(g.strasse_spalte, CQString());
    fuelle(g.strasse, K::gib_strassen(db, plz, ort, CQString()), CQString());
    faerbe_alle(g, plz, ort, ortsteil, CQString());
    return true;
}

void sektor_adress_ort_geaendert(CCDataBase* db, CSektorDatensatz& datensatz, const SSektorAdresslisten& g,
                                 bool strasse_leeren)
{
    CQString plz = text_von(g.plz);
    const CQString ort = text_von(g.ort);
    datensatz.setze_string(g.ort_spalte, ort);
    // The emptiness test comes first and spares the check of a missing postcode against the place.
    if (plz.isEmpty() || !K::pruefe_plz_aus_ort(db, ort, plz))
        plz = uebernimm_plz(datensatz, g, K::gib_plz_aus_ort(db, ort));
    const std::set<CQString> ortsteile = K::gib_ortteile(db, plz, ort);
    CQString ortsteil = text_von(g.ortsteil);
    // A single district replaces the one shown; with none or several, the text read from the list
    // is kept and offered again as the current value.
    if (ortsteile.size() == 1) {
        ortsteil = *ortsteile.begin();
        // Second attempt at the postcode, for when the place yielded none; it must precede the
        // street lookup, which uses it.
        if (plz.isEmpty())
            plz = uebernimm_plz(datensatz, g, K::gib_plz_aus_ortsteil(db, ortsteil));
    }
    fuelle(g.ortsteil, ortsteile, ortsteil);
    datensatz.setze_string(g.ortsteil_spalte, ortsteil);
    fuelle(g.strasse, K::gib_strassen(db, plz, ort, ortsteil), text_von(g.strasse));
    datensatz.setze_string(g.strasse_spalte, strasse_leeren ? CQString() : text_von(g.strasse));
    faerbe_alle(g, plz, ort, ortsteil, CQString());
}

void sektor_adress_ortsteil_geaendert(CCDataBase* db, CSektorDatensatz& datensatz, const SSektorAdresslisten& g)
{
    CQString plz = text_von(g.plz);
    CQString ort = text_von(g.ort);
    const CQString ortsteil = text_von(g.ortsteil);
    datensatz.setze_string(g.ortsteil_spalte, ortsteil);
    // Only a missing place is filled in; one already present stays, whereas the postcode below is
    // also looked up again when it does not belong to the district.
    if (ort.isEmpty()) {
        ort = K::gib_ort_aus_ortsteil(db, ortsteil);
        if (!ort.isEmpty()) {
            datensatz.setze_string(g.ort_spalte, ort);
            g.ort->setze_aktuellen_text(ort);
        }
    }
    if (plz.isEmpty() || !K::pruefe_plz_aus_ortsteil(db, ortsteil, plz))
        plz = uebernimm_plz(datensatz, g, K::gib_plz_aus_ortsteil(db, ortsteil));
    fuelle(g.strasse, K::gib_strassen(db, plz, ort, ortsteil), text_von(g.strasse));
    // Read back after the refill, so the record takes the street the list shows then.
    datensatz.setze_string(g.strasse_spalte, text_von(g.strasse));
    faerbe_alle(g, plz, ort, ortsteil, CQString());
}

void sektor_adress_strasse_geaendert(CCDataBase* db, CSektorDatensatz& datensatz, const SSektorAdresslisten& g)
{
    CQString plz = text_von(g.plz);
    const CQString strasse = text_von(g.strasse);
    datensatz.setze_string(g.strasse_spalte, strasse);
    // A postcode already present is not compared with the street, and place and district are only
    // read for colouring.
    if (plz.isEmpty())
        plz = uebernimm_plz(datensatz, g, K::gib_plz_aus_strasse(db, strasse));
    faerbe_alle(g, plz, text_von(g.ort), text_von(g.ortsteil), strasse);
}

CQString waehle_sektor_anlage(QWidget* eltern, CCDataBase* db, const CQString& sparte, const QString& titel,
                              const QString& ueberschrift)
{
    CAuswahl_mitFilter auswahl(eltern, CQString("auswahlNB"));
    auswahl.setObjectName(QStringLiteral("auswahlNB"));
    auswahl.setWindowTitle(titel);
    auswahl.setze_mehrfachauswahl(false);
    auswahl.zeige_spalte(1);
    auswahl.setze_ueberschrift(CQString(ueberschrift), 0, 300);
    auswahl.resize(400, 400);
    auswahl.setze_liste(K::gib_anlagen(db, sparte, CQString()));
    // Both the dialog's result and its own cancel flag must agree before the selection counts.
    if (auswahl.exec() != QDialog::Accepted || auswahl.ist_abgebrochen())
        return CQString();
    // A one-column list gives its entry as the key.
    return auswahl.gib_schluessel();
}
