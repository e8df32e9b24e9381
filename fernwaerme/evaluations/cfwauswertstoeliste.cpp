#include "fernwaerme/evaluations/cfwauswertstoeliste.h"

#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "sektor/csektordatensatz.h"

#include <QMessageBox>
#include <QPushButton>

ORV_KLASSE_DEF(CFWAuswertStoeliste, CFWAuswertungen)

namespace {

// The offered columns in their order; only the message content is shown at
// first.
const int kSpalten[] = {31,  11,  101, 103, 104, 105, 106, 107, 111, 114, 115, 116, 117, 118, 119,
                        121, 120, 122, 123, 124, 125, 126, 127, 128, 129, 130, 139, 131, 140, 132,
                        141, 133, 142, 134, 143, 135, 144, 136, 145, 137, 147, 138, 148, 150, 151,
                        149, 112};

enum : int {
    SP_NETZNAME = 31,
    SP_ID = 11,
    SP_LOCK = 101,
    SP_ERSTELLER = 103,
    SP_ERSTELLDATUM = 104,
    SP_AKTUELLANWENDER = 106,
    SP_AKTUELLDATUM = 107,
    SP_KOMMENTAR = 112,
    SP_MELD_INHALT = 116
};
constexpr unsigned int kTabelleStoerungen = 1;

enum : unsigned int { TYP_JANEIN = 1, TYP_DOUBLE = 4, TYP_AUFZAEHLUNG = 5, TYP_GANZ = 8, TYP_TEXT = 18, TYP_ZEIT = 21 };

bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

SFWLoeschdienste gib_fw_loesch_standarddienste()
{
    SFWLoeschdienste d;
    d.frage = [](const CQString& text) {
        QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
        QPushButton* ja = box.addButton(CFWAuswertStoeliste::tr("Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(CFWAuswertStoeliste::tr("Nein"), QMessageBox::NoRole);
        box.setDefaultButton(nein);
        box.setEscapeButton(nein);
        box.exec();
        return box.clickedButton() == ja;
    };
    d.schliesse_formular = [](CFWStoerung* stoerung) { fw_schliesse_formular(stoerung); };
    d.loesche = [](CFWStoerung* stoerung) { return fw_loesche_stoerung(stoerung); };
    d.baue_baum = [] { fw_fuelle_stoerungsbaum(); };
    d.melde_fehler = [](const CQString& text) {
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
    };
    d.signalton = [] { signalton(); };
    return d;
}

CFWAuswertStoeliste::CFWAuswertStoeliste(QObject* parent, const CQString& name) : CFWAuswertungen(parent, name)
{
    setze_modus(0);
    setze_methode(kMethode);
    erste_pruefspalte = 5001;
    ergall.clear();
    for (int spalte : kSpalten) ergall.append(Ergebnis(spalte, spalte == SP_MELD_INHALT));
    std::set<int> gesehen;
    for (int klasse : fw_plausiklassen())
        if (klasse >= 0 && klasse <= 3 && gesehen.insert(klasse).second)
            ergall.append(Ergebnis(erste_pruefspalte + klasse, false));
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();

    if (!fw_meldungsinhalte().empty())
        setze_auswahl_zwei(gib_fw_einstellungstext(87), false, 87, 18, tr("nur Meldung"), CQString());
    setze_auswahl_zwei(gib_fw_einstellungstext(48), false, 48, 7, CQString(), CQString());

    // The search columns: the comment and the fault's yes/no, text and
    // date-time columns, in the offered order.
    const CDBDatenstruktur* struktur = gib_fw_auswertungsstruktur();
    const CDBTabelle* tabelle = struktur ? struktur->gib_tabelle(kTabelleStoerungen) : nullptr;
    bool erste = true;
    for (int i = 0; i < erg_all; ++i) {
        int kennung = ergall[i].first;
        if (kennung >= erste_pruefspalte) continue;
        const unsigned int typ = tabelle ? tabelle->gib_datentyp(static_cast<unsigned int>(kennung)) : 99999999u;
        if (kennung != SP_KOMMENTAR && typ != TYP_JANEIN && typ != TYP_TEXT && typ != TYP_ZEIT) continue;
        fuege_suchbegriff_an(&kennung, erste);
        erste = false;
    }
    setze_auswahl_zwei(gib_fw_einstellungstext(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_fw_einstellungstext(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_fw_einstellungstext(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_fw_variationstext(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_fw_variationstext(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_fw_variationstext(5), true, 5, 0, CQString(), CQString());
    markiere_variante(5);
    setze_auswahl(gib_fw_variationstext(6), true, 6, 0, CQString(), CQString());
    markiere_variante(6);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    act_row = 0;
    start_summe_col = var_col;
}

CFWAuswertStoeliste::~CFWAuswertStoeliste() = default;

int CFWAuswertStoeliste::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    const int kennung = erg_typ[i];
    return kennung < erste_pruefspalte ? gib_fw_spaltenformat(kennung) : -1;
}

CQString CFWAuswertStoeliste::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    const int kennung = ergall[i].first;
    return kennung < erste_pruefspalte ? gib_fw_spaltentag(kennung) : CQString();
}

CQStringSteuer& CFWAuswertStoeliste::gib_konfigurationseinstellung(int modus)
{
    switch (modus) {
    case 1: return gib_sv_fernwaerme_auswertkonf_stoeliste_hm();
    case 2: return gib_sv_fernwaerme_auswertkonf_stoeliste_filter();
    default: return gib_sv_fernwaerme_auswertkonf_stoeliste();
    }
}

CQString gib_stoeliste_standardkonfiguration()
{
    // The fifth part is read as the voltage group, and 99999999 is refused
    // there in the desktop's modes: 99, as in the other sectors' lists.
    const QString name = CFWAuswertStoeliste::tr("Störungsliste");
    return CQString(
        QStringLiteral("0;%1;%1;Alle;99;116,115,150,149,151;48,47::Gelockt,44;2,1,5,4,6;").arg(name));
}

CQString CFWAuswertStoeliste::lese_konfiguration() { return gib_konfigurationseinstellung(0).gib_qwert(); }

void CFWAuswertStoeliste::schreibe_konfiguration(CQString text)
{
    protokolliere_meldung(E_DEBUG, klassen_id(), CQString("schreibe_konfiguration"),
                          CQString(QStringLiteral("Stoerungsliste Mode =%1").arg(fawmode)));
    gib_konfigurationseinstellung(fawmode).setze_qwert(text);
}

CQString CFWAuswertStoeliste::gib_titel()
{
    if (fawmode == 1) return gib_auswertungsname();
    CQString titel = CFWAuswertungen::gib_titel();
    if (fawmode == 2) titel += CQString(QStringLiteral(" (") + tr("Stationsfilter") + QStringLiteral(")"));
    return titel;
}

void CFWAuswertStoeliste::baue_spalteninfo()
{
    const CDBDatenstruktur* struktur = gib_fw_auswertungsstruktur();
    const CDBTabelle* tabelle = struktur ? struktur->gib_tabelle(kTabelleStoerungen) : nullptr;
    fspalteninfo.clear();
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j) {
        SSpalte info;
        info.kennung = erg_typ[j];
        info.format = gib_fw_spaltenformat(struktur, info.kennung);
        info.klasse = gib_fw_spaltenklasse(info.kennung);
        if (tabelle) info.typ = tabelle->gib_datentyp(static_cast<unsigned int>(info.kennung));
        fspalteninfo.push_back(info);
    }
}

std::vector<QVariant> CFWAuswertStoeliste::bilde_zellen(CFWStoerung& stoerung)
{
    if (fspalteninfo.size() != static_cast<size_t>(erg_col)) baue_spalteninfo();
    std::vector<QVariant> zellen(fspalteninfo.size());
    const CSektorDatensatz& satz = fw_datensatz(stoerung);
    for (size_t j = 0; j < fspalteninfo.size(); ++j) {
        const SSpalte& info = fspalteninfo[j];
        const int kennung = info.kennung;
        QVariant& zelle = zellen[j];
        if (kennung >= erste_pruefspalte) {
            QString meldungen;
            bool ok = false;
            switch (kennung - erste_pruefspalte) {
            case 0: ok = fw_pruefe_pflicht(stoerung, meldungen); break;
            case 1: ok = fw_pruefe_meldung(stoerung, meldungen); break;
            case 2:
            case 3: ok = true; break;
            default: ok = false; break;
            }
            zelle = ok ? tr("ok") : tr("Fehler");
            continue;
        }
        if (info.format < 0) zelle = QString();
        if (info.klasse == 1) {
            if (kennung == SP_NETZNAME) {
                CFWNetz* netz = fw_netz(stoerung);
                zelle = netz ? QString(fw_netzname(*netz)) : QString();
            }
            continue;
        }
        if (info.klasse != 2) {
            // Computed columns stay empty, a damage count unchanged.
            if (info.klasse == 999) zelle = QString();
            continue;
        }
        switch (kennung) {
        case SP_ID: zelle = fw_id_von(stoerung); continue;
        case SP_LOCK: zelle = satz.gib_bool(kennung) ? tr("gelockt") : QString(); continue;
        case SP_ERSTELLER:
        case SP_AKTUELLANWENDER:
        case SP_MELD_INHALT: zelle = QString(satz.gib_string(kennung)); continue;
        case SP_ERSTELLDATUM:
        case SP_AKTUELLDATUM: zelle = satz.gib_zeit(kennung).gib_qdatetime(); continue;
        case SP_KOMMENTAR: zelle = QString(fw_kommentar(stoerung)); continue;
        default: break;
        }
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

bool CFWAuswertStoeliste::auswerten()
{
    summiere_geaendert(false);
    const bool filter_aktiv = bereite_filter_vor();
    schluesselvorlage = gib_schluesselvorlage(false);
    schluesselvorlage.zusatz1 = schluesselvorlage.zusatz2 = schluesselvorlage.zusatz3 = schluesselvorlage.zusatz4 = 0;
    schluesselvorlage.netz_nummer = CQString("?");
    schluesselvorlage.stoerungs_nummer = CQString("?");
    bool mit_betreiber = false;
    for (int j = 0; j < var_col && j < var_typ.size(); ++j)
        if (var_typ[j] == 1) mit_betreiber = true;
    if (!mit_betreiber && schluesselvorlage.netzbetreiber == QLatin1String("Alle")) {
        schluesselvorlage.netzbetreiber = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    baue_spalten();
    baue_spalteninfo();
    ergebnisse.clear();
    aktuelle_zeile = ergebnisse.end();
    num_of_rows = 0;

    for (CFWStoerung* stoerung : fw_geladene_stoerungen()) {
        if (!stoerung) continue;
        bool ausgewaehlt = false;
        Zeilenschluessel schluessel = gib_netz_zeilenschluessel(*stoerung, ausgewaehlt);
        schluessel.netz_nummer = fw_netznummer(fw_schluessel(*stoerung));
        schluessel.stoerungs_nummer = fw_nummer(*stoerung);
        if (!fw_ist_geladen(*stoerung)) {
            const CQString fehler = fw_lies_stoerung(*stoerung);
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                zeige_protokollfenster();
                continue;
            }
        }
        if (!ausgewaehlt) continue;
        if (filter_aktiv && !pruefe_filter(stoerung)) continue;
        ergebnisse[schluessel] = bilde_zellen(*stoerung);
    }
    num_of_rows = static_cast<int>(ergebnisse.size());
    return true;
}

bool CFWAuswertStoeliste::erste_zeile() { return erste_zellenzeile(); }

bool CFWAuswertStoeliste::naechste_zeile() { return naechste_zellenzeile(); }

bool CFWAuswertStoeliste::gib_zeile()
{
    value_vector.clear();
    if (aktuelle_zeile == ergebnisse.end()) return true;
    fuege_schluesselzellen_an(aktuelle_zeile->first, false);
    for (const QVariant& wert : aktuelle_zeile->second) value_vector.append(wert);
    return true;
}

CFWStoerung* CFWAuswertStoeliste::finde_zeilenstoerung(int zeile)
{
    const SSektorZeilenkennung k = lies_zeilenkennung(zeile, auswerteevu);
    return fw_finde_stoerung(k.netznr, k.evu, k.jahr, k.nummer);
}

void CFWAuswertStoeliste::zeige_maske(int zeile)
{
    if (CFWStoerung* stoerung = finde_zeilenstoerung(zeile))
        fw_zeige_stoerung(stoerung);
    else
        signalton();
}

CQString CFWAuswertStoeliste::gib_text_loeschen() { return tr("Lösche markierte Störung(en)"); }

CQString CFWAuswertStoeliste::gib_tipp_loeschen() { return tr("Lösche markierte Störung(en)"); }

void CFWAuswertStoeliste::loesche_zeile(int zeile)
{
    const SFWLoeschdienste standard = loeschdienste ? SFWLoeschdienste() : gib_fw_loesch_standarddienste();
    SSektorLoeschtexte texte;
    texte.frage = CQString(tr("%1 markierte Fernwärme-Störungen löschen?") + QStringLiteral("\n") +
                           tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!"));
    texte.ohne_recht = CQString(tr("Löschen Fernwärme-Störung '%1': keine Rechte"));
    texte.gesperrt = CQString(tr("Löschen Fernwärme-Störung '%1': wird gerade bearbeitet"));
    texte.status = CQString(tr("Lösche Fernwärme-Störung '%1'"));
    texte.fehler = CQString(tr("%1 Fehler beim Löschen der Fernwärme-Störungen"));
    SSektorLoeschzugriff<CFWStoerung> zugriff;
    zugriff.finde = [this](int z) { return finde_zeilenstoerung(z); };
    zugriff.name = [](const CFWStoerung& s) { return fw_bezeichnung(s); };
    zugriff.darf_schreiben = [](const CFWStoerung& s) { return fw_hat_schreibrecht(s); };
    zugriff.wird_bearbeitet = [](const CFWStoerung& s) { return fw_ist_gesperrt(s); };
    loeschlauf.schritt(zeile, loeschdienste ? *loeschdienste : standard, texte, zugriff);
}
