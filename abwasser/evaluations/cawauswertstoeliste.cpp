/*
 * Works out the sewage fault list and deletes marked faults from it. The constructor registers
 * result columns, settings, search terms and grouping variables; berechne then turns the current
 * settings into a selection, walks the loaded faults and stores one cell vector per row key in
 * fergebnisse. The row steppers hand these rows out, key cells first. Actions on a row take the
 * way back: from its key cells to the fault. Column ids from erste_pruefspalte on are check
 * results and have no column in the fault table.
 */
#include "abwasser/evaluations/cawauswertstoeliste.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/aw_registrierung.h"
#include "abwasser/cawthread.h"
#include "abwasser/cux_aw.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/evaluations/aw_auswertungsdaten.h"
#include "abwasser/evaluations/aw_vokabular.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/guihilfen.h"
#include "sektor/csektordatensatz.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

ORV_KLASSE_DEF(CAWAuswertStoeliste, CAWAuswertungen)

namespace {

// The column variables in the order offered; only the report content is
// shown at first.
const int kSpalten[] = {31,  11,  101, 103, 104, 105, 106, 107, 111, 114, 115, 116, 117, 118, 119,
                        121, 120, 122, 123, 124, 125, 126, 127, 128, 129, 130, 139, 131, 140, 132,
                        141, 133, 142, 134, 143, 135, 144, 136, 145, 137, 147, 138, 148, 149, 150,
                        151, 112};

// Column types as gib_datentyp reports them. A table column of another type gets no value in
// bilde_zellen.
enum : unsigned int { TYP_JANEIN = 1, TYP_DOUBLE = 4, TYP_AUFZAEHLUNG = 5, TYP_GANZ = 8, TYP_TEXT = 18, TYP_ZEIT = 21 };

// Tests the index against the counter and against the real length of the vector, because the two
// are kept separately and either may be the smaller.
bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

SAWLoeschdienste gib_aw_loesch_standarddienste()
{
    SAWLoeschdienste d;
    d.frage = [](const CQString& text) {
        QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
        QPushButton* ja = box.addButton(CAWAuswertStoeliste::tr("Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(CAWAuswertStoeliste::tr("Nein"), QMessageBox::NoRole);
        // "Nein" is both the default and the escape button, so neither Enter nor Escape can start
        // a deletion; only a click on "Ja" returns true.
        box.setDefaultButton(nein);
        box.setEscapeButton(nein);
        box.exec();
        return box.clickedButton() == ja;
    };
    d.schliesse_formular = [](CAWStoerung* stoerung) {
        QMdiArea* mdi = gib_mdi_bereich();
        if (!mdi) return;
        // subWindowList returns a copy, and the loop is left right after the delete, so the
        // deleted window is not touched again. The delete follows close at once, so the form is
        // gone before the caller goes on. Only the first form that shows the fault is closed.
        for (QMdiSubWindow* fenster : mdi->subWindowList()) {
            CAWFormular* formular = als_awformular(fenster->widget());
            if (!formular || formular->gib_stoerung() != stoerung) continue;
            fenster->close();
            delete fenster;
            return;
        }
    };
    d.loesche = [](CAWStoerung* stoerung) {
        CUX_AW* modul = gib_aw_modul();
        // Without the sewage module nothing is deleted and the result is false.
        return modul && modul->loesche_stoerung(stoerung);
    };
    d.baue_baum = [] {
        CUX_AW* modul = gib_aw_modul();
        if (CAWDatenDock* dock = modul ? modul->gib_datendock() : nullptr) {
            dock->leere_stoerungsbaum();
            dock->fuelle_stoerungsbaum();
        }
    };
    d.melde_fehler = [](const CQString& text) {
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
    };
    d.signalton = [] { signalton(); };
    return d;
}

CAWAuswertStoeliste::CAWAuswertStoeliste(QObject* parent, const CQString& name) : CAWAuswertungen(parent, name)
{
    setze_methode(kMethode);
    setze_modus(0);
    ergall.clear();
    for (int spalte : kSpalten) ergall.append(Ergebnis(spalte, spalte == static_cast<int>(e_as_s_meld_inhalt)));
    // The check columns get ids above the table columns: class 0 becomes 5001, class 3 becomes
    // 5004. bilde_zellen subtracts the same base to get the class back, so both places must use
    // erste_pruefspalte.
    erste_pruefspalte = 5001;
    for (int klasse : aw_plausiklassen())
        if (klasse >= 0 && klasse <= 3) ergall.append(Ergebnis(erste_pruefspalte + klasse, false));
    // Has to follow the last append: erg_all bounds the search loop below and the index test in
    // gib_ergebnisvariable.
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();

    // Kind 18 asks setze_auswahl_zwei for a choice list of the message contents, so the setting is
    // only offered when there are some.
    if (!aw_meldungsinhalte().empty())
        setze_auswahl_zwei(aw_einstellungstext(87), false, 87, 18, tr("nur Meldung"), CQString());
    setze_auswahl_zwei(aw_einstellungstext(48), false, 48, 7, CQString(), CQString());

    // The search columns: the remark and the fault's yes/no, text and time
    // columns.
    const CDBDatenstruktur* struktur = gib_aw_auswertungsstruktur();
    const CDBTabelle* tabelle = struktur ? struktur->gib_tabelle(e_t_AWstoerungen) : nullptr;
    bool erste = true;
    // Without the table the loop does not run at all, and the list simply has no search terms.
    for (int i = 0; i < erg_all && tabelle; ++i) {
        int kennung = ergall[i].first;
        if (kennung >= erste_pruefspalte) continue;
        const unsigned int typ = tabelle->gib_datentyp(static_cast<unsigned int>(kennung));
        if (kennung == static_cast<int>(e_as_x_kommentar)) {
            fuege_suchbegriff_an(&kennung, erste);
        } else if (typ == TYP_JANEIN || typ == TYP_TEXT || typ == TYP_ZEIT) {
            fuege_suchbegriff_an(&kennung, erste);
            erste = false;
        }
    }
    setze_auswahl_zwei(aw_einstellungstext(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(aw_einstellungstext(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(aw_einstellungstext(46), false, 46, 9, CQString(), CQString());

    // The grouping variables are registered in the order 2, 1, 5, 6, the same as in the last part
    // of the standard configuration. Only 5 and 6 start out chosen.
    loesche_auswahl();
    setze_auswahl(aw_variablenkopf(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(aw_variablenkopf(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(aw_variablenkopf(5), true, 5, 0, CQString(), CQString());
    markiere_variante(5);
    setze_auswahl(aw_variablenkopf(6), true, 6, 0, CQString(), CQString());
    markiere_variante(6);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAWAuswertStoeliste::~CAWAuswertStoeliste() = default;

int CAWAuswertStoeliste::gib_aktives_format(int i)
{
    // An index outside the active columns gives 0, a check column gives -1; the two results must
    // stay distinct from a real value kind.
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    const int kennung = erg_typ[i];
    return kennung < erste_pruefspalte ? aw_variablenart(kennung) : -1;
}

CQString CAWAuswertStoeliste::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    const int kennung = ergall[i].first;
    return kennung < erste_pruefspalte ? aw_variablenschluessel(kennung) : CQString();
}

CQStringSteuer& CAWAuswertStoeliste::gib_konfigurationseinstellung(int modus)
{
    switch (modus) {
    case 1: return gib_sv_abwasser_auswertkonf_stoeliste_hm();
    case 2: return gib_sv_abwasser_auswertkonf_stoeliste_filter();
    default: return gib_sv_abwasser_auswertkonf_stoeliste();
    }
}

CQString CAWAuswertStoeliste::gib_standardkonfiguration()
{
    // The fifth part is read as the voltage group, and 99999999 is refused
    // there in the desktop's modes: 99, as in the gas list.
    const QString name = tr("Störungsliste");
    return CQString(QStringLiteral("0;%1;%1;Alle;99;116,115,150,149,151;48,47::Gelockt,44;2,1,5,6;").arg(name));
}

CQString CAWAuswertStoeliste::lese_konfiguration() { return gib_konfigurationseinstellung(0).gib_qwert(); }

void CAWAuswertStoeliste::schreibe_konfiguration(CQString text)
{
    protokolliere_meldung(E_DEBUG, klassen_id(), CQString("schreibe_konfiguration"),
                          CQString(QStringLiteral("Stoerungsliste Mode =%1").arg(fawmode)));
    gib_konfigurationseinstellung(fawmode).setze_qwert(text);
}

CQString CAWAuswertStoeliste::gib_titel()
{
    if (fawmode == 1) return gib_auswertungsname();
    CQString titel = CAWAuswertungen::gib_titel();
    if (fawmode == 2) titel += CQString(QStringLiteral(" (") + tr("Stationsfilter") + QStringLiteral(")"));
    return titel;
}

// Resolves kind, class and type for each active column before the rows are built, so that
// bilde_zellen need not search the table structure for every fault. Without the table, typ keeps
// its preset value, and bilde_zellen then leaves the type-dependent cells unset.
void CAWAuswertStoeliste::baue_spalteninfo()
{
    const CDBDatenstruktur* struktur = gib_aw_auswertungsstruktur();
    const CDBTabelle* tabelle = struktur ? struktur->gib_tabelle(e_t_AWstoerungen) : nullptr;
    fspalteninfo.clear();
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j) {
        SSpalte info;
        info.kennung = erg_typ[j];
        info.art = aw_variablenart(info.kennung);
        info.klasse = aw_variablenklasse(info.kennung);
        if (tabelle) info.typ = tabelle->gib_datentyp(static_cast<unsigned int>(info.kennung));
        fspalteninfo.push_back(info);
    }
}

std::vector<QVariant> CAWAuswertStoeliste::bilde_zellen(CAWStoerung& stoerung)
{
    // Only the number of columns is compared. A change to other columns of the same number goes
    // unnoticed here, which is why berechne rebuilds the information on each run.
    if (fspalteninfo.size() != static_cast<size_t>(erg_col)) baue_spalteninfo();
    // The row has erg_col cells from the start. A column that gets no value below stays an invalid
    // QVariant, so the cells behind it do not move.
    std::vector<QVariant> zellen(static_cast<size_t>(erg_col));
    const CSektorDatensatz& satz = aw_datensatz(stoerung);
    for (size_t j = 0; j < fspalteninfo.size(); ++j) {
        const SSpalte& info = fspalteninfo[j];
        const int kennung = info.kennung;
        QVariant& zelle = zellen[j];
        // Check results: id 5001 minus 5001 gives 0 and runs the mandatory check, 5002 gives 1 and
        // runs the message check. Id 552 is kept out of this branch although it lies above 501.
        if (kennung >= 501 && kennung != 552) {
            zelle = QString();
            QString meldungen;
            bool ok = false;
            switch (kennung - erste_pruefspalte) {
            case 0: ok = aw_pruefe_pflicht(stoerung, meldungen); break;
            case 1: ok = aw_pruefe_meldung(stoerung, meldungen); break;
            case 2:
            case 3: ok = true; break;
            default: ok = false; break;
            }
            // Only the verdict reaches the cell; the texts the checks collect in meldungen are
            // dropped.
            zelle = ok ? tr("ok") : tr("Fehler");
            continue;
        }
        if (info.art < 0) zelle = QString();
        switch (kennung) {
        case e_an_s_netzname: {
            CAWNetz* netz = aw_netz(stoerung);
            zelle = netz ? QString(aw_netzname(*netz)) : QString();
            continue;
        }
        case e_as_r_id: zelle = aw_id_von(stoerung); continue;
        // Shows a word only for a locked fault and otherwise stays empty, unlike the other yes/no
        // columns, which show "ja" or "nein".
        case e_as_b_lock: zelle = satz.gib_bool(kennung) ? tr("gelockt") : QString(); continue;
        case e_as_s_ersteller:
        case e_as_s_aktuellanwender:
        case e_as_s_meld_inhalt: zelle = QString(satz.gib_string(kennung)); continue;
        case e_as_v_erstelldatum:
        case e_as_v_aktuelldatum: zelle = satz.gib_zeit(kennung).gib_qdatetime(); continue;
        case e_as_x_kommentar: zelle = QString(aw_bemerkung(stoerung)); continue;
        default: break;
        }
        // What is left is read by its column type, but only for variables of class 2; others keep
        // the cell as it is.
        if (info.klasse != 2) continue;
        switch (info.typ) {
        case TYP_JANEIN: zelle = satz.gib_bool(kennung) ? tr("ja") : tr("nein"); break;
        case TYP_DOUBLE: zelle = satz.gib_double(kennung, true); break;
        case TYP_AUFZAEHLUNG:
        case TYP_GANZ: zelle = satz.gib_uint(kennung, true); break;
        case TYP_TEXT: zelle = QString(satz.gib_string(kennung)); break;
        case TYP_ZEIT: zelle = satz.gib_zeit(kennung).gib_qdatetime(); break;
        default: break;
        }
    }
    return zellen;
}

bool CAWAuswertStoeliste::berechne()
{
    summiere_geaendert(false);
    const bool filter_aktiv = set_stoe_filter();
    fauswahl = bilde_auswahl_aus_einstellungen(false);
    fauswahl.zusatz1 = fauswahl.zusatz2 = fauswahl.zusatz3 = fauswahl.zusatz4 = 0;
    // The "?" counts as not empty, which makes bilde_netzauswahl blank the network number of a
    // key. The loop below puts the real number back.
    fauswahl.netznummer = CQString("?");
    fauswahl.stoerungsnummer = CQString("?");
    bool mit_betreiber = false;
    for (int j = 0; j < num_of_variation; ++j)
        if (ist_variation_gewaehlt(j) && gib_variationskennung(j) == 1) mit_betreiber = true;
    // With all operators and no grouping by operator, the grouping is added here. If evu stayed
    // "Alle", bilde_netzauswahl would write "Alle" into each key, and faults of two operators with
    // equal network number, year and fault number would fall on one row. Emptied, it makes each
    // key carry the fault's own operator.
    if (!mit_betreiber && fauswahl.evu == QLatin1String("Alle")) {
        fauswahl.evu = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    baue_spalten();
    // Reads erg_typ and erg_col, so it belongs after baue_spalten.
    baue_spalteninfo();
    fergebnisse.clear();
    num_of_rows = 0;

    for (CAWStoerung* stoerung : aw_geladene_stoerungen()) {
        if (!stoerung) continue;
        bool passt = true;
        AWAuswahlsatz satz;
        bilde_netzauswahl(satz, aw_schluessel(*stoerung), passt);
        // Network and fault number make the key unique to one fault; without them the faults of an
        // operator and year would overwrite each other in fergebnisse.
        satz.netznummer = aw_netznummer(aw_schluessel(*stoerung));
        satz.stoerungsnummer = aw_nummer(*stoerung);
        // A fault's data are read on demand, before the filter and the cells use them. A failed
        // read is logged and costs only this one row; the run goes on and berechne still returns
        // true.
        if (!aw_ist_geladen(*stoerung)) {
            const CQString fehler = aw_lies_stoerung(*stoerung);
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                aw_zeige_protokollfenster();
                passt = false;
            }
        }
        if (passt && filter_aktiv) passt = passt_stoerung(stoerung);
        if (!passt) continue;
        // A second fault with an equal key replaces the first, so num_of_rows is taken from the
        // container and not counted in the loop.
        fergebnisse[satz] = bilde_zellen(*stoerung);
    }
    num_of_rows = static_cast<int>(fergebnisse.size());
    return true;
}

// Steps through fergebnisse with its QVariant cells; the inherited version walks the purely
// numeric fergebnisse_basis.
bool CAWAuswertStoeliste::erste_zeile() { return erste_zellenzeile(); }

bool CAWAuswertStoeliste::naechste_zeile() { return naechste_zellenzeile(); }

bool CAWAuswertStoeliste::fuelle_zeile()
{
    // The key cells come first and without the sequence number, then the cells in the order of
    // erg_typ. Past the last row the vector stays empty and the result is still true.
    value_vector.clear();
    if (fzeile == fergebnisse.end()) return true;
    fuege_schluesselzellen_an(fzeile->first, false);
    for (const QVariant& wert : fzeile->second) value_vector.append(wert);
    return true;
}

// The rows keep no pointer to their fault, so it is looked up again from network number, operator,
// year and fault number. These must therefore be readable from the row.
CAWStoerung* CAWAuswertStoeliste::finde_zeilenstoerung(int zeile)
{
    const SSektorZeilenkennung k = lies_zeilenkennung(zeile, CQString());
    return aw_finde_stoerung(k.netznr, k.evu, k.jahr, k.nummer);
}

void CAWAuswertStoeliste::zeige_maske(int zeile)
{
    if (CAWStoerung* stoerung = finde_zeilenstoerung(zeile))
        aw_zeige_stoerung(stoerung);
    else
        aw_signalton();
}

CQString CAWAuswertStoeliste::gib_text_loeschen() { return tr("Lösche markierte Störung(en)"); }

CQString CAWAuswertStoeliste::gib_tipp_loeschen() { return tr("Lösche markierte Störung(en)"); }

void CAWAuswertStoeliste::loesche_zeile(int zeile)
{
    // The program's services are only built when no others were handed in. The local copy lives
    // until schritt returns.
    const SAWLoeschdienste standard = floeschdienste ? SAWLoeschdienste() : gib_aw_loesch_standarddienste();
    SSektorLoeschtexte texte;
    // In the question %1 stands for the number of marked faults, in the refusal and status texts
    // for the fault's name, and in the last text for the number of errors.
    texte.frage = CQString(tr("%1 markierte Abwasser-Störungen löschen?") + QStringLiteral("\n") +
                           tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!"));
    texte.ohne_recht = CQString(tr("Löschen Abwasser-Störung '%1': keine Rechte"));
    texte.gesperrt = CQString(tr("Löschen Abwasser-Störung '%1': wird gerade bearbeitet"));
    texte.status = CQString(tr("Lösche Abwasser-Störung '%1'"));
    texte.fehler = CQString(tr("%1 Fehler beim Löschen der Abwasser-Störungen"));
    SSektorLoeschzugriff<CAWStoerung> zugriff;
    zugriff.finde = [this](int z) { return finde_zeilenstoerung(z); };
    zugriff.name = [](const CAWStoerung& s) { return aw_name(s); };
    zugriff.darf_schreiben = [](const CAWStoerung& s) { return aw_darf_schreiben(s); };
    zugriff.wird_bearbeitet = [](const CAWStoerung& s) { return !aw_ist_frei(s); };
    // One call is one step of a longer run, so the state between the calls has to live in the
    // member floeschlauf, while texts and access functions are made anew each time.
    floeschlauf.schritt(zeile, floeschdienste ? *floeschdienste : standard, texte, zugriff);
}
