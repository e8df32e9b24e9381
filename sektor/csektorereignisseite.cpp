/*
 * Ties the widgets of a sector's event form to the columns of one fault record. The derived page
 * binds widgets and columns with richte_ein, sets a record and then has it shown; after that a
 * change signal leads to a slot that stores the new value and, where needed, starts the sector's
 * checks. The record pointer and the blocked flag are shared by all of this: ist_aktiv combines
 * them, and the writing slots here do nothing while it is false. The show methods read the record
 * without testing it, so it must be set first.
 */
#include "sektor/csektorereignisseite.h"

#include "sektor/csektordatensatz.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/cmitarbeiter.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QIcon>
#include <QPushButton>

#include <utility>

// Leaves out name and house number, which take no part in the address lists. Only pointers and
// column numbers are copied, so a side without lists yields null lists.
SSektorAdresslisten SSektorAdressgruppe::listen() const
{
    SSektorAdresslisten l;
    l.plz = plz_box;
    l.ort = ort_box;
    l.ortsteil = ortsteil_box;
    l.strasse = strasse_box;
    l.plz_spalte = plz_spalte;
    l.ort_spalte = ort_spalte;
    l.ortsteil_spalte = ortsteil_spalte;
    l.strasse_spalte = strasse_spalte;
    return l;
}

// The list pointers stay null here; mit_listen adds them for forms that have them. The six widgets
// share one type, so the compiler accepts swapped arguments: keep the order in step with the
// templates in the header.
SSektorAdressgruppe CSektorEreignisseite::gruppe(CLineEdit* name, CLineEdit* strasse, CLineEdit* hausnr,
                                                 CLineEdit* plz, CLineEdit* ort, CLineEdit* ortsteil,
                                                 const SSektorAdressspalten& sp, bool anrufer)
{
    SSektorAdressgruppe g;
    g.name = name;
    g.strasse = strasse;
    g.hausnr = hausnr;
    g.plz = plz;
    g.ort = ort;
    g.ortsteil = ortsteil;
    g.name_spalte = sp.name;
    g.strasse_spalte = sp.strasse;
    g.hausnr_spalte = sp.hausnr;
    g.plz_spalte = sp.plz;
    g.ort_spalte = sp.ort;
    g.ortsteil_spalte = sp.ortsteil;
    g.anrufer = anrufer;
    return g;
}

// Takes the group by value, so the result of gruppe can be passed straight in. Street comes last
// here, while gruppe takes it before the town fields.
SSektorAdressgruppe CSektorEreignisseite::mit_listen(SSektorAdressgruppe g, CComboBox* plz, CComboBox* ort,
                                                     CComboBox* ortsteil, CComboBox* strasse)
{
    g.plz_box = plz;
    g.ort_box = ort;
    g.ortsteil_box = ortsteil;
    g.strasse_box = strasse;
    return g;
}

CSektorEreignisseite::CSektorEreignisseite(QWidget* parent, Qt::WindowFlags fl) : QWidget(parent, fl) {}

CSektorEreignisseite::~CSektorEreignisseite() = default;

// Call it once per page: the connections are not unique ones, so a second call would run each slot
// twice per change. The widgets are used without a null test, and the groups are copied, so the
// arguments may be temporaries.
void CSektorEreignisseite::richte_ein(const SMeldung& meldung, const SSektorAdressgruppe& anrufer,
                                      const SSektorAdressgruppe& stoerungsort, bool text_ohne_bild)
{
    fmeldung = meldung;
    fanrufer = anrufer;
    fstoerungsort = stoerungsort;
    QIcon uhr(suche_support_datei(QStringLiteral("common_uhr_16.png"), true, false));
    if (uhr.isNull())
        uhr = gib_icon(CQString("common_uhr"));
    // The clock comes from the support file or, failing that, from the named icons. The text goes
    // as soon as either gave a picture.
    if (!uhr.isNull() || !text_ohne_bild) {
        fmeldung.jetzt->setText(QString());
        fmeldung.jetzt->setIcon(uhr);
    }
    fmeldung.zeit->setze_pflichtfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    fmeldung.zeit->setze_pflicht(true);

    using S = CSektorEreignisseite;
    // Meldungszeitpunkt_slot is pure virtual; connecting through the base class still reaches the
    // sector's override.
    connect(fmeldung.zeit, &CDatumLineEdit2::date_changed_signal, this, &S::Meldungszeitpunkt_slot);
    connect(fmeldung.jetzt, &QPushButton::clicked, this, &S::uebernahmeMeldungszeitpunktSlot);
    const SSektorAdressgruppe& m = fanrufer;
    const SSektorAdressgruppe& o = fstoerungsort;
    // Line edits whose slots take no argument, so one loop can connect them; a new field needs one
    // more pair here.
    const std::pair<CLineEdit*, void (S::*)()> felder[] = {
        {fmeldung.erfasser, &S::Meldungserfasser_slot}, {m.name, &S::MName_slot},
        {fmeldung.telefon, &S::MTelefon_slot},          {m.strasse, &S::MStrasse_slot},
        {m.hausnr, &S::MHausnummer_slot},               {m.plz, &S::MPLZ_slot},
        {m.ort, &S::MOrt_slot},                         {m.ortsteil, &S::MOrtsteil_slot},
        {o.name, &S::SName_slot},                       {o.strasse, &S::SStrasse_slot},
        {o.hausnr, &S::SHausnummer_slot},               {o.plz, &S::SPLZ_slot},
        {o.ort, &S::SOrt_slot},                         {o.ortsteil, &S::SOrtsteil_slot}};
    // QLineEdit emits textChanged for text set by code as well, not just for typing. Filling the
    // fields therefore also reaches the slots, unless the page is blocked meanwhile.
    for (const auto& [feld, slot] : felder)
        connect(feld, &QLineEdit::textChanged, this, slot);
    connect(fmeldung.text, &QTextEdit::textChanged, this, &S::Meldungstext_slot);
    // Typing in the list's edit field and picking an entry give different signals. Both lead to
    // the same slot, which just stores the current text again if both fire.
    connect(fmeldung.inhalt, &QComboBox::editTextChanged, this, &S::InhaltMeldung_slot);
    connect(fmeldung.inhalt, QOverload<int>::of(&QComboBox::activated), this, &S::InhaltMeldung_slot);
    connect(fmeldung.uebernehmen, &QPushButton::clicked, this, &S::uebernahmeDatenSlot);
}

void CSektorEreignisseite::zeige_meldezeit()
{
    CZeitVDN zeit = fdatensatz->gib_zeit(fmeldung.zeit_spalte);
    const int jahr = gib_berichtsjahr();
    // Only shown: the record keeps its time until one is entered.
    if (zeit.ist_ungueltig())
        zeit = gib_vorgabedatum(jahr);
    fmeldung.zeit->setze_jahr_text(CQString(QString::number(jahr)));
    fmeldung.zeit->setze_jahrpruefung(true, false);
    fmeldung.zeit->setze_wert(zeit.gib_qdatetime());
    fuelle_combobox(fmeldung.inhalt, gib_meldungsinhalte(), fdatensatz->gib_string(fmeldung.inhalt_spalte), true,
                    true);
}

void CSektorEreignisseite::zeige_adressen()
{
    const SSektorAdressgruppe& m = fanrufer;
    const SSektorAdressgruppe& s = fstoerungsort;
    // Needs a record. The pairs join each field with the column its slot writes to, so a field
    // added here needs the same column in both places.
    const std::pair<CLineEdit*, int> texte[] = {
        {m.name, m.name_spalte},         {fmeldung.telefon, fmeldung.telefon_spalte},
        {m.strasse, m.strasse_spalte},   {m.hausnr, m.hausnr_spalte},
        {m.plz, m.plz_spalte},           {m.ort, m.ort_spalte},
        {m.ortsteil, m.ortsteil_spalte}, {s.plz, s.plz_spalte},
        {s.ort, s.ort_spalte},           {s.ortsteil, s.ortsteil_spalte},
        {s.name, s.name_spalte},         {s.strasse, s.strasse_spalte},
        {s.hausnr, s.hausnr_spalte}};
    for (const auto& [feld, spalte] : texte)
        feld->setze_text(fdatensatz->gib_string(spalte));
}

// Stores before checking, so that pruefe already finds the new text in the record. Without a
// record or while blocked, neither happens.
void CSektorEreignisseite::schreibe(CLineEdit* feld, int spalte, bool pruefen)
{
    if (!ist_aktiv())
        return;
    fdatensatz->setze_string(spalte, feld->gib_text());
    if (pruefen)
        pruefe();
}

// In the slot names M stands for the caller's side and S for the fault site.
void CSektorEreignisseite::MName_slot() { schreibe(fanrufer.name, fanrufer.name_spalte, true); }
void CSektorEreignisseite::SName_slot() { schreibe(fstoerungsort.name, fstoerungsort.name_spalte, true); }
void CSektorEreignisseite::MHausnummer_slot() { schreibe(fanrufer.hausnr, fanrufer.hausnr_spalte, true); }
void CSektorEreignisseite::SHausnummer_slot() { schreibe(fstoerungsort.hausnr, fstoerungsort.hausnr_spalte, true); }
void CSektorEreignisseite::MTelefon_slot() { schreibe(fmeldung.telefon, fmeldung.telefon_spalte, true); }

// Street, postcode, town and district go to the sector's override instead of straight to schreibe.
// Nothing tests ist_aktiv on this way, so an override is also called while the page is blocked or
// has no record.
void CSektorEreignisseite::adressteil(const SSektorAdressgruppe& g, Adressteil teil)
{
    switch (teil) {
    case STRASSE:
        return adresse_geaendert(g, teil, g.strasse, g.strasse_spalte, true);
    case PLZ:
        return adresse_geaendert(g, teil, g.plz, g.plz_spalte, true);
    case ORT:
        return adresse_geaendert(g, teil, g.ort, g.ort_spalte, true);
    case ORTSTEIL:
        return adresse_geaendert(g, teil, g.ortsteil, g.ortsteil_spalte, false);
    }
}

// The sector decides where the description is stored, so this goes through its virtual method and
// not through a column number.
void CSektorEreignisseite::Meldungstext_slot()
{
    if (!ist_aktiv())
        return;
    schreibe_meldungstext(fmeldung.text->gib_text());
    pruefe();
}

// Stores chosen as well as freely typed text; the checks do not run again for it.
void CSektorEreignisseite::InhaltMeldung_slot()
{
    if (ist_aktiv())
        fdatensatz->setze_string(fmeldung.inhalt_spalte, CQString(fmeldung.inhalt->currentText()));
}

void CSektorEreignisseite::uebernahmeMeldungszeitpunktSlot()
{
    if (!ist_aktiv())
        return;
    // The clock is read once, so record, default day and field all start from the same moment.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    fdatensatz->setze_zeit(fmeldung.zeit_spalte, jetzt);
    merke_vorgabedatum(jetzt);
    // The field reports the time at its precision; its slot stores that.
    fmeldung.zeit->setze_wert(jetzt.gib_qdatetime());
    pruefe();
}
