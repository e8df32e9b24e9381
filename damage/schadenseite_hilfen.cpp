/*
 * Helps the damage form pages fill pick lists, show stored keys and write chosen keys and numbers
 * into a damage. A page registers the input interfaces of its lists in the damage by role;
 * beschraenke_nach_fehlerortcode reaches a list through that registration, so
 * uebergib_schnittstellen has to run before it. CEinschraenkung wraps such a fill and puts two
 * switches back when it goes out of scope. Between text fields and numbers, KEIN_WERT stands for
 * the empty field in both directions.
 */
#include "damage/schadenseite_hilfen.h"
#include "damage/seitenhilfen.h"

#include "damage/cnewhersteller.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cvdnfehlerort.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace schadenseite {

CInfoBasisInterface* gib_katalog(EVdnKatalog katalog) { return CVDNmisc::gib_instanz()->gib_katalog(katalog); }

void bereite_vor(CPopupAuswahl* auswahl, EVdnKatalog katalog, const CQString& gruppe, const CQString& aufforderung)
{
    auswahl->leere_menue();
    if (gruppe.isEmpty())
        auswahl->setze_infobasis(gib_katalog(katalog));
    else
        auswahl->setze_infobasis_unter(gib_katalog(katalog), gruppe);
    auswahl->setze_beschreibung(aufforderung);
    // The button does not grow by itself: the field takes the room its
    // prompt needs beside the key edit.
    const QWidget* knopf = auswahl->gib_knopf();
    // QLayout::spacing() can be negative (a grid with differing gaps gives -1), which would make
    // the result too small. Without a layout the gap counts as 0.
    const int abstand = auswahl->layout() ? std::max(0, auswahl->layout()->spacing()) : 0;
    const int noetig = auswahl->gib_edit()->minimumWidth() + abstand + knopf->sizeHint().width();
    // An edit minimum of 60, a gap of 6 and a button hint of 120 ask for 186. The minimum only
    // grows, so a later, shorter prompt does not narrow the field again.
    if (auswahl->minimumWidth() < noetig) auswahl->setMinimumWidth(noetig);
}

void zeige_schluessel(CPopupAuswahl* auswahl, EVdnKatalog katalog, const CQString& schluessel, bool leeren)
{
    const CInfoBasisInterface* k = gib_katalog(katalog);
    // Without a catalogue, or with an empty key, existiert_code is not asked and the case is
    // handled like an unknown key.
    if (k && !schluessel.isEmpty() && k->existiert_code(schluessel, false))
        auswahl->setze_text(schluessel);
    else if (leeren)
        auswahl->setze_text(CQString());
}

void gib_mehrzeiligen_labels_platz(QWidget* form)
{
    for (QLabel* l : form->findChildren<QLabel*>()) {
        // Two line breaks make three lines; at a font height of 16 the label gets at least 48.
        const int zeilen = l->text().count(QLatin1Char('\n')) + 1;
        if (zeilen > 1) l->setMinimumHeight(std::max(l->minimumHeight(), l->fontMetrics().height() * zeilen));
    }
}

void gib_umbrochenen_labels_platz(QWidget* form, int breite)
{
    for (QLabel* l : form->findChildren<QLabel*>()) {
        if (!l->wordWrap()) continue;
        l->setMinimumWidth(std::max(l->minimumWidth(), breite));
        // The height is computed for the minimum width set just before, so the two steps cannot be
        // swapped.
        l->setMinimumHeight(std::max(l->minimumHeight(), l->heightForWidth(l->minimumWidth())));
    }
}

void uebergib_schnittstellen(CSchaden& schaden, const CSchnittstellenRollen& rollen)
{
    for (const auto& [rolle, auswahl] : rollen)
        schaden.setze_eingabeschnittstelle(rolle, auswahl->gib_eingabeinterface());
}

void nimm_schnittstellen_zurueck(CSchaden* schaden, const CSchnittstellenRollen& rollen)
{
    // A damage destroyed before the page has left the list.
    const std::vector<CSchaden*>& liste = CSchaeden::gib_liste();
    // The pointer is only compared here; it is followed in the loop once the list is known to hold
    // it.
    if (!schaden || std::find(liste.begin(), liste.end(), schaden) == liste.end()) return;
    // If another page has registered its own interface for the role in the meantime, the two
    // differ and the newer one stays.
    for (const auto& [rolle, auswahl] : rollen)
        if (schaden->gib_eingabeschnittstelle(rolle) == auswahl->gib_eingabeinterface())
            schaden->setze_eingabeschnittstelle(rolle, nullptr);
}

void zeige(std::initializer_list<QWidget*> widgets, bool sichtbar)
{
    for (QWidget* w : widgets) w->setVisible(sichtbar);
}

unsigned lies_uint(const QString& text)
{
    bool ok = false;
    // "12a", "-1" and numbers beyond the unsigned range also leave ok false. A typed 99999999
    // cannot be told from an empty field.
    const unsigned wert = text.toUInt(&ok, 10);
    return ok ? wert : KEIN_WERT;
}

double lies_double(const QString& text)
{
    bool ok = false;
    const double wert = CQString(text).toDouble(&ok);
    return ok ? wert : static_cast<double>(KEIN_WERT);
}

QString uint_text(unsigned wert) { return wert == KEIN_WERT ? QString() : QString::number(wert); }

QString double_text(double wert)
{
    // The exact comparison holds because a double represents 99999999 without rounding.
    if (wert == static_cast<double>(KEIN_WERT)) return QString();
    return QString::fromStdString(itoa(wert, 0, -1, 0));
}

void uebernimm_schluessel(CPopupAuswahl* auswahl, CSchaden* schaden, unsigned spalte, const char* klasse,
                          int zeile)
{
    const CQString schluessel = auswahl->gib_schluessel();
    // An empty key returns before the write, so emptying the list does not clear what the damage
    // already stores.
    if (schluessel.isEmpty()) return;
    try {
        schaden->setze_string(spalte, schluessel);
    } catch (CFehlerBasis& fehler) {
        // The error ends here. The caller gets no return value and goes on as after a successful
        // write.
        melde_auswahlfehler(auswahl, schluessel, klasse, zeile, fehler);
    }
}

void fuelle_hersteller(CComboBox* box, int spalte) { CNewHersteller::fuelle_herstellerauswahl(spalte, box); }

void waehle_hersteller(QWidget* seite, CComboBox* box, CSchaden* schaden, int spalte)
{
    CNewHersteller dialog(spalte, seite, "NewHersteller", false, Qt::WindowFlags());
    dialog.setze_schaden(schaden);
    dialog.exec();
    const QString name = dialog.gib_gewaehlten_hersteller();
    // The result of exec() is not used; an empty name is the sign that there is nothing to take
    // over, and combo and attribute are then not written here.
    if (name.isEmpty()) return;
    box->setze_aktuellen_text(name);
    // The column only selects the manufacturers for the dialog; the name goes into this one
    // attribute whichever column was passed.
    schaden->setze_string(e_d_s_so_hersteller, name);
}

std::string gib_fehlerort_code(const CFe_base* fehlerort)
{
    if (!fehlerort) return std::string();
    try {
        // An exception here ends in the same empty text as a null location, so callers need to
        // test only the length.
        return fehlerort->gib_vdn_code();
    } catch (CFehlerBasis&) {
        return std::string();
    }
}

CEinschraenkung::CEinschraenkung()
    : fsignalton_war_an(ist_signalton_an()), fhalt_war_an(ist_feldaktualisierung_aus())
{
    // The initialiser list has already read both switches. Reading the signal after this line
    // would save the changed state.
    setze_signalton_an(false);
}

CEinschraenkung::~CEinschraenkung()
{
    // Without a call of hebe_halt_auf the hold is not written, so a change made elsewhere during
    // the frame's life survives.
    if (fhalt_geaendert) setze_feldaktualisierung_aus(fhalt_war_an);
    setze_signalton_an(fsignalton_war_an);
}

void CEinschraenkung::hebe_halt_auf()
{
    // The state to restore dates from construction, so a second call does not lose it.
    fhalt_geaendert = true;
    setze_feldaktualisierung_aus(false);
}

void CEinschraenkung::beschraenke(const CSchaden& schaden, unsigned rolle, uint32_t quelle,
                                  const CEingabeAuswahl& schluessel)
{
    if (CEingabeInterface* s = schaden.gib_eingabeschnittstelle(rolle))
        s->setze_auswahlbeschraenkung(quelle, schluessel);
}

// If no list is registered for the role, the restriction is dropped but the rule's key is still
// written.
void beschraenke_nach_fehlerortcode(CSchaden& schaden, unsigned rolle, uint32_t quelle,
                                    std::initializer_list<SCodevorgabe> vorgaben)
{
    CEinschraenkung rahmen;
    if (!schaden.ist_fehlerort_frei()) return;
    // Lifted only after the test above; with the early return the hold is never touched.
    rahmen.hebe_halt_auf();
    const std::string code = gib_fehlerort_code(schaden.gib_fehlerort());
    // The rules compare the character at index 2, so shorter codes cannot match. The empty text of
    // a missing location ends here as well.
    if (code.size() < 3) return;
    for (const SCodevorgabe& v : vorgaben) {
        // For the code "XYZ" the rules are compared with 'Z'. The first match ends the loop;
        // without a match the list and the column stay as they are.
        if (code[2] != v.zeichen) continue;
        CEinschraenkung::beschraenke(schaden, rolle, quelle, v.schluessel);
        // This looks at the first character, so wert must not be null; "" restricts the list and
        // writes nothing.
        if (*v.wert) schaden.setze_string(rolle, v.wert);
        return;
    }
}

}  // namespace schadenseite
