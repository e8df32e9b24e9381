/*
 * Holds the actions and helpers shared by the gas fault lists: opening and deleting faults,
 * loading their details, testing filters, and building and reading rows. Row identity runs in both
 * directions: gib_schluesselspalten gives the order of the key columns, fuege_schluesselwerte_an
 * writes the cells in that order, and lies_zeile reads them back by the same identifiers. A change
 * to an identifier therefore has to be made in both. The list passed in keeps its state;
 * bereite_zeilenvorlage changes its filter record and key columns on purpose, gib_zellentext puts
 * back what it moves.
 */
#include "gas/evaluations/cgasauswertlistenaktionen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/zeittexte.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/guihilfen.h"
#include "gas/cux_gas.h"
#include "gas/evaluations/cgasstoeliste_spalten.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

constexpr int kSparteGas = 1;

QString tr(const char* text) { return QCoreApplication::translate("CGasAuswertListenaktionen", text); }

// A static inside the function is built on first use, so the binding can be set or read at any
// point of program start. Setting it replaces the whole struct.
SGasListenaktionenAnbindung& anbindung()
{
    static SGasListenaktionenAnbindung a;
    return a;
}

}  // namespace

void setze_gas_listenaktionen_anbindung(const SGasListenaktionenAnbindung& a) { anbindung() = a; }
const SGasListenaktionenAnbindung& gib_gas_listenaktionen_anbindung() { return anbindung(); }

// Services in floeschdienste win as a whole, and loesche is then ignored. Otherwise the standard
// services are used with only the delete step exchanged. Status and error count are members, so
// they outlast the single step.
void CGasAuswertListenaktionen::loesche_markierte(int wert, const FindeStoerung& finde, const LoescheStoerung& loesche)
{
    SGasLoeschlaufDienste dienste = floeschdienste ? *floeschdienste : gib_gas_loeschlauf_standarddienste();
    // Changes the local copy only; the standard services stay as they are for the next list.
    if (loesche && !floeschdienste) dienste.loesche = loesche;
    gas_loeschlauf_schritt(wert, floeschstatus, ffehleranzahl, finde, dienste, "CGasAuswertListenaktionen");
}

// Null is a regular input: CGasAuswertErgBasis::zeige_maske passes it on to get the tone. A
// missing gas module ends the same way.
void CGasAuswertListenaktionen::oeffne(CGasStoerung* stoerung)
{
    CUX_Gas* modul = gib_gas_modul();
    if (!stoerung || !modul) {
        signalton();
        return;
    }
    modul->zeige_stoerung(stoerung, false, false);
}

// Without the gas module the result is false, so a caller sees the fault as not deleted.
bool CGasAuswertListenaktionen::loesche_ueber_modul(CGasStoerung* stoerung)
{
    CUX_Gas* modul = gib_gas_modul();
    return modul && modul->loesche_stoerung(stoerung);
}

void CGasAuswertListenaktionen::schliesse_formular(CGasStoerung* stoerung)
{
    QMdiArea* bereich = gib_mdi_bereich();
    if (!bereich || !stoerung) return;
    // Only a window whose widget is the entry form of this very fault matches, compared by
    // pointer. The search ends with the first match.
    for (QMdiSubWindow* fenster : bereich->subWindowList()) {
        auto* formular = qobject_cast<CGasStoerungErfassungWidget*>(fenster->widget());
        if (!formular || formular->gib_stoerung() != stoerung) continue;
        fenster->close();
        // Closing a window does not by itself guarantee that its widget is gone. Deleting the form
        // here makes sure it no longer refers to the fault when the caller goes on.
        delete formular;
        return;
    }
}

void CGasAuswertListenaktionen::registriere_gruppierungen(CBasisAuswertungen& a,
                                                          const std::vector<std::pair<int, bool>>& weitere)
{
    a.loesche_auswahl();
    a.setze_auswahl(CGasmisc::gib_variablentitel(2), false, 2, 0, CQString(), CQString());
    a.setze_auswahl(CGasmisc::gib_variablentitel(11), false, 11, 4, CQString(), CQString());
    // These are appended to entry 11 instead of becoming entries of their own, so entry 11 has to
    // exist first.
    for (int v : {12, 13, 14}) a.fuege_variationseintrag_an(CGasmisc::gib_variablentitel(v), 11);
    a.setze_auswahl(CGasmisc::gib_variablentitel(1), false, 1, 0, CQString(), CQString());
    for (const auto& [kennung, markiert] : weitere) {
        a.setze_auswahl(CGasmisc::gib_variablentitel(kennung), true, kennung, 0, CQString(), CQString());
        if (markiert) a.markiere_variante(kennung);
    }
}

// A fault already complete, or no database access, counts as success and the fault is used as it
// is in memory. An empty text from read_from_db means success too; any other text is logged and
// gives false.
bool CGasAuswertListenaktionen::lade_details(CGasStoerung& st)
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    if (st.ist_komplett_eingelesen() || !db) return true;
    const CQString fehler = db->read_from_db(st);
    if (fehler.isEmpty()) return true;
    CQCat::gib_instanz()->error(fehler);
    // The run is on the worker thread: the window opens on the GUI thread.
    fuehre_im_gui_thread_aus([] { zeige_protokollfenster(); });
    return false;
}

// bna and dvgw have three states: 1 demands the flag, 2 demands its absence, and any other value
// lets both pass. With bna 0, dvgw 1 and 'G', only planned faults with the DVGW flag remain. An
// unknown letter in beschraenkung restricts nothing.
bool CGasAuswertListenaktionen::passt_zu_stoerungsfiltern(const CGasStoerung& st, int bna, int dvgw,
                                                         char beschraenkung, bool ohne_hg)
{
    if (bna == 1 && !st.gib_bool(e_gs_b_BNArelevant)) return false;
    if (bna == 2 && st.gib_bool(e_gs_b_BNArelevant)) return false;
    if (dvgw == 1 && !st.gib_bool(e_gs_b_DVGWrelevant)) return false;
    if (dvgw == 2 && st.gib_bool(e_gs_b_DVGWrelevant)) return false;
    const bool geplant = st.ist_geplant();
    if (beschraenkung == 'G' && !geplant) return false;
    if (beschraenkung == 'N' && geplant) return false;
    // Asks for an unplanned fault that either has a net and is in entry mode A, or has at least
    // one supply stage.
    if (beschraenkung == 'S') {
        const bool vu = (st.gib_netz() && st.ist_erfassungsmodus_a()) || !st.gib_versorgungsstufen().empty();
        if (geplant || !vu) return false;
    }
    return !(ohne_hg && st.ist_hoehere_gewalt());
}

std::vector<int> CGasAuswertListenaktionen::bereite_zeilenvorlage(CGasAuswertungen& liste)
{
    CGasAuswertSchluessel vorlage;
    vorlage = liste.baue_schluesselvorlage(vorlage, false);
    vorlage.fnetznr = CQString("?");
    vorlage.ftext = CQString("?");
    vorlage.fwert1 = vorlage.fwert2 = vorlage.fwert3 = vorlage.fwert4 = 0;
    liste.ffiltersatz = vorlage;

    std::vector<int> aktiv = gib_schluesselspalten(liste);
    // With all operators wanted and no operator column chosen, the operator joins the key columns,
    // so each row shows whose it is. Chosen columns 2 and 5 become 2, 5 and 1.
    if (std::find(aktiv.begin(), aktiv.end(), 1) == aktiv.end() &&
        QString(liste.ffiltersatz.fbetreiber) == QLatin1String("Alle")) {
        liste.ffiltersatz.fbetreiber = CQString();
        // Cuts var_typ to the columns in use, so the new one lands at index var_col and not behind
        // leftover entries.
        liste.var_typ.resize(liste.var_col);
        liste.var_typ.append(1);
        ++liste.var_col;
        aktiv.push_back(1);
    }
    return aktiv;
}

std::vector<int> CGasAuswertListenaktionen::gib_schluesselspalten(const CBasisAuswertungen& a)
{
    std::vector<int> k;
    for (int i = 0; i < a.var_col && i < a.var_typ.size(); ++i) k.push_back(a.var_typ[i]);
    return k;
}

void CGasAuswertListenaktionen::fuege_schluesselwerte_an(QVector<QVariant>& werte, const CGasAuswertSchluessel& k,
                                                         const std::vector<int>& kennungen)
{
    // An unknown identifier adds no cell, so the values after it move up by one and no longer
    // match their position in kennungen.
    for (int kennung : kennungen) {
        switch (kennung) {
        case 1: werte.append(QString(k.fbetreiber)); break;
        case 2: werte.append(k.fjahr); break;
        case 4: werte.append(QString(CGasmisc::gib_text_druckstufe(k.fdruckstufe)) + QStringLiteral(" bar")); break;
        case 5: werte.append(QString(k.fnetznr)); break;
        case 6: werte.append(QString(k.ftext)); break;
        case 11:
        case 13:
        case 14: werte.append(k.fperiode); break;
        case 12:
            // Period 3 gives "03_" and the month's name; the leading zero keeps the texts in
            // calendar order when sorted as text.
            werte.append(QStringLiteral("%1_%2")
                             .arg(k.fperiode, 2, 10, QLatin1Char('0'))
                             .arg(QString(gib_monatsname(static_cast<unsigned>(k.fperiode)))));
            break;
        default: break;
        }
    }
}

// With a window open, the displayed table answers. Without one the row is produced anew: zeiger
// must be the iterator that fuelle_zeile of this list reads, as it is moved to the row for that
// one call.
CQString CGasAuswertListenaktionen::gib_zellentext(CGasAuswertungen& liste, CGasAuswertungen::ZellenMap::iterator& zeiger,
                                                   int zeile, int spalte)
{
    auto* control = qobject_cast<CBasisAuswertungControl*>(liste.fsteuerung);
    CBasisAuswertungPresentation* fenster = control ? control->fpresentation.data() : nullptr;
    if (CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr) return tabelle->gib_zellen_text(zeile, spalte);
    if (zeile < 0 || zeile >= static_cast<int>(liste.fzellen.size())) return CQString();
    const auto vorher = zeiger;
    const QVector<QVariant> werte_vorher = liste.value_vector;
    zeiger = std::next(liste.fzellen.begin(), zeile);
    liste.fuelle_zeile();
    const QVector<QVariant> werte = liste.value_vector;
    // Position and values are put back before the column is checked, so a row walk in progress
    // goes on undisturbed even for a bad column.
    zeiger = vorher;
    liste.value_vector = werte_vorher;
    if (spalte < 0 || spalte >= werte.size()) return CQString();
    return CQString(werte[spalte].toString());
}

CQString CGasAuswertListenaktionen::gib_text_loeschen() { return CQString(tr("Lösche markierte Störung(en)")); }

CQString CGasAuswertListenaktionen::gib_ueberschrift(int methode, int spalte)
{
    const QString datei = gib_spaltenueberschrift(kSparteGas, methode, spalte);
    if (!datei.isEmpty()) return CQString(datei);
    return gib_gas_stoeliste_ueberschrift(spalte, false);
}

CQString CGasAuswertListenaktionen::gib_exportkennung(int spalte)
{
    // The status column and everything above it have no tag. Negative values must be caught here,
    // as the cast below would turn them into huge ids.
    if (spalte >= gas_stoeliste_statusspalte || spalte < 0) return CQString();
    return CGasmisc::gib_spaltentag(static_cast<unsigned>(spalte));
}

// evu and jahr stand in for key columns the list does not show. With the identifiers 2, 5 and 6,
// cell 0 gives the year, cell 1 the net number and cell 2 the fault number, while the operator
// stays evu. A year text that is no number becomes 0.
SGasZeilenidentitaet CGasAuswertListenaktionen::lies_zeile(const std::vector<int>& kennungen,
                                                           const std::function<CQString(int)>& text,
                                                           const CQString& evu, int jahr)
{
    SGasZeilenidentitaet z;
    z.evu = evu;
    z.jahr = jahr;
    for (size_t i = 0; i < kennungen.size(); ++i) {
        switch (kennungen[i]) {
        case 1: z.evu = text(static_cast<int>(i)); break;
        case 2: z.jahr = QString(text(static_cast<int>(i))).toInt(); break;
        case 5: z.netznr = text(static_cast<int>(i)); break;
        case 6: z.nummer = text(static_cast<int>(i)); break;
        default: break;
        }
    }
    return z;
}
