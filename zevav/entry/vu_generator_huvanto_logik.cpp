/*
 * Turns result-list entries into table rows and table rows into stages of a fault, without
 * touching a widget. An entry is split and reordered into a list of texts whose positions match
 * one of three column sets; the checks and the filling of a stage then read that list by position.
 * The column order is therefore shared knowledge: moving a column means changing each index that
 * reads it. Number and time parsers write their output only on success, and callers rely on this
 * to keep defaults.
 */
#include "zevav/entry/vu_generator_huvanto_logik.h"

#include "zevav/entry/unterbrechung_oe_werte.h"

#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/nichtgesetzt.h"
#include "foundation/core/zahlformat.h"
#include "foundation/shell/widgethilfen.h"

#include <QDateTime>
#include <QLocale>
#include <QVariant>

#include <cmath>
#include <cstdlib>

namespace vu_huvanto {

namespace {

// These headers close every column set, and setze_klassen reads the values beneath them by
// position.
constexpr const char* RT[] = {"RT_R_S", "RT_R_I", "RT_R_L", "RT_K_E", "RT_K_H", "RT_K_G", "RT_K_L", "RT_K_S"};

std::vector<SSpalte> mit_rt(std::vector<SSpalte> spalten)
{
    for (const char* k : RT) spalten.push_back({k, TYP_TEXT, false, true});
    return spalten;
}

// Empty text, or text whose leading number is not positive, leaves the stage's id as it was.
void setze_feature_id(CVersorgungsstufen& stufe, const QString& text)
{
    if (text.isEmpty()) return;
    const int id = fuehrende_zahl(text);
    if (id > 0) stufe.setze_int0(id);
}

// The argument erste is the column of the first class value: 11 for house connections, 10 for
// stations, 12 for NLS, which is the number of columns each set has before the RT block. A row
// that is too short yields empty texts, which are no integers, so those classes stay untouched.
void setze_klassen(CVersorgungsstufen& stufe, const QStringList& werte, int erste)
{
    for (int k = 0; k < unterbrechung_oe::ANZAHL_AUFTEILUNG; ++k) {
        int n = 0;
        if (lies_ganzzahl(werte.value(erste + k), n)) unterbrechung_oe::setze_aufteilungswert(stufe, k, n);
    }
}

}  // namespace

// Low voltage is tested first and so overrides the source.
ESpaltensatz gib_spaltensatz(const CSt_base& stoerung, int quelle)
{
    if (stoerung.ist_niederspannung()) return ESpaltensatz::Hausanschluesse;
    return quelle == QUELLE_NLS ? ESpaltensatz::Nls : ESpaltensatz::Stationen;
}

// The sets are built once, on the first call, and live until the program ends, so the returned
// reference stays valid.
const std::vector<SSpalte>& gib_spalten(ESpaltensatz satz)
{
    static const std::vector<SSpalte> hausanschluesse = mit_rt({
        {"Ortsteil", TYP_TEXT, false, true},
        {"Nummer", TYP_TEXT, false, true},
        {"Bezeichung", TYP_TEXT, true, true},
        {"Zusatz 1", TYP_TEXT, false, true},
        {"Zusatz 2", TYP_TEXT, false, true},
        {"Netzbezirk", TYP_TEXT, false, true},
        {"Netzgemeinde", TYP_TEXT, false, true},
        {"Versorgungsbereich.", TYP_TEXT, false, true},
        {"Stromkreis", TYP_TEXT, false, true},
        {"G3E_FID", TYP_GANZ, false, true},
        {"Adr_GIS", TYP_GANZ, false, true},
    });
    static const std::vector<SSpalte> stationen = mit_rt({
        {"Stationsnr.", TYP_TEXT, false, true},
        {"Stationsbezeichnung", TYP_TEXT, false, true},
        {"Inst. Leistung", TYP_DOUBLE, true, true},
        {"Angeschl. Kunden", TYP_GANZ, true, true},
        {"Netzbezirk", TYP_TEXT, false, true},
        {"Netzgemeinde", TYP_TEXT, false, true},
        {"Versorgungsbereich.", TYP_TEXT, true, true},
        {"Stromkreis", TYP_TEXT, false, true},
        {"G3E_FID", TYP_GANZ, false, true},
        {"Inbetriebnahme", TYP_ZEIT, false, true},
    });
    static const std::vector<SSpalte> nls = mit_rt({
        {"NLS Nr.", TYP_GANZ, false, true},
        {"Beginn", TYP_TEXT, true, true},
        {"Ende", TYP_TEXT, true, true},
        {"Kennung", TYP_TEXT, false, true},
        {"Bezeichnung", TYP_TEXT, false, true},
        {"Inst. Leistung", TYP_DOUBLE, true, true},
        {"Angeschl. Kunden.", TYP_GANZ, true, true},
        {"Netzbezirk", TYP_TEXT, false, true},
        {"Netzgemeinde", TYP_TEXT, false, true},
        {"MS-MS", TYP_TEXT, false, false},
        {"OE", TYP_TEXT, false, false},
        {"G3EFID", TYP_GANZ, false, false},
    });
    switch (satz) {
    case ESpaltensatz::Hausanschluesse: return hausanschluesse;
    case ESpaltensatz::Nls: return nls;
    default: return stationen;
    }
}

bool lies_zahl(const QString& text, double& zahl)
{
    // The C format comes first, so "1.234" is read as 1.234 even where the system locale uses the
    // dot to group thousands. The text "1,5" fails there and goes on to the locale, then to the
    // comma replacement. Words such as "inf" and "nan" do parse, hence the finite check.
    bool ok = false;
    double wert = text.toDouble(&ok);
    if (!ok) wert = QLocale::system().toDouble(text, &ok);
    if (!ok) wert = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(wert)) return false;
    zahl = wert;
    return true;
}

bool lies_ganzzahl(const QString& text, int& zahl)
{
    // Text such as "12.0" or a value beyond the int range fails and leaves zahl unchanged.
    bool ok = false;
    const int wert = text.toInt(&ok, 10);
    if (ok) zahl = wert;
    return ok;
}

// Unlike lies_ganzzahl this accepts trailing text, so "17 a" gives 17; a result of 0 does not tell
// "0" from "abc".
int fuehrende_zahl(const QString& text) { return std::atoi(text.toLatin1().constData()); }

QVariant gib_zellwert(const QString& text, int typ)
{
    switch (typ) {
    case TYP_GANZ: {
        int n = 0;
        if (lies_ganzzahl(text, n)) return n;
        break;
    }
    case TYP_DOUBLE: {
        double d = 0;
        if (lies_zahl(text, d)) return d;
        break;
    }
    case TYP_ZEIT: {
        const QDateTime zeit = lese_datum_zeit(text);
        if (zeit.isValid()) return zeit;
        break;
    }
    default: break;
    }
    // Reached when the text does not fit its type, so an unreadable value still shows up in its
    // cell.
    return text;
}

QStringList gib_zeilenwerte(const QString& eintrag, int quelle)
{
    const QStringList felder = eintrag.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
    QStringList werte;
    if (quelle == QUELLE_NLS) {
        for (int i = 0; i < 7; ++i) werte << felder.value(i);
    } else {
        // Fields a b c d e f g become the row d e f g b c a. An entry with fewer than seven fields
        // is filled up with empty texts, so the leading columns always exist.
        for (int i : {3, 4, 5, 6, 1, 2, 0}) werte << felder.value(i);
    }
    for (int i = 7; i < felder.size(); ++i) werte << felder.at(i);
    return werte;
}

bool lies_nls_zeiten(const QStringList& werte, CZeitVDN& beginn, CZeitVDN& ende)
{
    try {
        // Parsing into locals keeps the caller's times intact unless both are readable;
        // uebernehme_zeile depends on that.
        CZeitVDN b(werte.value(1).trimmed());
        CZeitVDN e(werte.value(2).trimmed());
        if (b.ist_ungueltig() || e.ist_ungueltig()) return false;
        beginn = b;
        ende = e;
        return true;
    } catch (const CFehlerBasis&) {
        return false;
    }
}

bool behalte_nls_zeile(const QStringList& werte, bool nur_ueber_3_minuten, unsigned berichtsjahr)
{
    CZeitVDN beginn;
    CZeitVDN ende;
    // A row without readable times (the empty entry) is no interruption.
    if (!lies_nls_zeiten(werte, beginn, ende)) return false;
    // Exactly 180 seconds is still dropped, 181 is kept.
    if (nur_ueber_3_minuten && CZeitVDN::gib_differenz_sekunden(ende, beginn) <= 180) return false;
    // The end decides, so an interruption from December 2019 into January 2020 is kept for report
    // year 2020. The cast avoids comparing a signed with an unsigned year.
    return ende.gib_jahr() >= static_cast<int>(berichtsjahr);
}

bool ist_vergeben(const QStringList& werte, const CStoerung& stoerung, int quelle)
{
    const bool ns = stoerung.ist_niederspannung();
    const int nls_id = fuehrende_zahl(werte.value(0));
    // This must be the same column that uebernehme_zeile stores as the station identifier,
    // otherwise rows already taken over would not be recognised.
    const QString kennung = werte.value(ns ? 1 : 0);
    for (const CVersorgungsstufen* v : stoerung.gib_versorgungsstufen()) {
        if (!v) continue;
        if (quelle == QUELLE_NLS) {
            if (v->gib_int2() == nls_id) return true;
        } else if (!v->gib_stkennung().isEmpty() && QString(v->gib_stkennung()) == kennung) {
            return true;
        }
    }
    return false;
}

bool ist_nls_uebernehmbar(const QStringList& werte, const CStoerung& stoerung)
{
    CZeitVDN beginn;
    CZeitVDN ende;
    if (!lies_nls_zeiten(werte, beginn, ende) || ist_vergeben(werte, stoerung, QUELLE_NLS)) return false;
    const CZeitVDN& ta = stoerung.gib_ta();
    // A row that begins exactly at the fault's time is accepted, and an invalid fault time
    // switches the comparison off.
    return stoerung.ist_erfassungsmodus_normal() || ta.ist_ungueltig() || !(beginn < ta);
}

// Must agree with the index J in uebernehme_zeile.
int gib_leistungsspalte(int quelle) { return quelle == QUELLE_NLS ? 5 : 2; }

double gib_summe_inst_leistung(const QStringList& leistungen)
{
    double summe = NICHT_GESETZT_D;
    for (const QString& t : leistungen) {
        double wert = 0;
        if (!lies_zahl(t, wert)) continue;
        // The sentinel is swapped for 0 at the first readable number. The texts "400", "abc" and
        // "630" give 0.4 + 0.63 = 1.03.
        summe = (summe == NICHT_GESETZT_D ? 0.0 : summe) + 0.001 * wert;
    }
    return summe;
}

double gib_dauer_stunden(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    // Equal times count as no duration. From 08:00 to 09:30 the result is 5400 / 3600 = 1.5.
    if (beginn.ist_ungueltig() || ende.ist_ungueltig() || !(ende > beginn)) return NICHT_GESETZT_D;
    return CZeitVDN::gib_differenz_sekunden(ende, beginn) / 3600.0;
}

void setze_kunden_text(CVersorgungsstufen& stufe, uint32_t anzahl)
{
    stufe.setze_droenmel_station_text(CQString(itoa(anzahl, 0)));
}

void setze_leistung_text(CVersorgungsstufen& stufe, double leistung)
{
    stufe.setze_abgang(CQString(ftoa(leistung, 6, 2, 0, 0.0, "0.0", 0, 0)));
}

void uebernehme_zeile(CVersorgungsstufen& stufe, const CStoerung& st, const QStringList& werte, int quelle,
                      int schaltauftrag, const CZeitVDN& beginn_vorgabe, const CZeitVDN& ende_vorgabe)
{
    // Row positions of identifier (I), station text (K), power (J) and customers (L); NLS rows
    // carry number, begin and end in front, which shifts all four.
    int I = 0, K = 1, J = 2, L = 3;
    CZeitVDN beginn = beginn_vorgabe;
    CZeitVDN ende = ende_vorgabe;
    if (quelle == QUELLE_NLS) {
        I = 3;
        K = 4;
        J = 5;
        L = 6;
        // The result may be ignored: on failure both times keep the values handed in.
        lies_nls_zeiten(werte, beginn, ende);
    }
    double leistung = NICHT_GESETZT_D;
    double zahl = 0;
    if (lies_zahl(werte.value(J), zahl)) leistung = zahl * 0.001;

    stufe.setze_int1(schaltauftrag);
    stufe.setze_beginn(beginn, false, false);
    stufe.setze_ende(ende, false);
    if (!st.ist_hochspannung())
        stufe.setze_unterbr_scheinleistung(leistung, false);
    else
        stufe.setze_unterbr_wirkleistung(leistung, false);
    stufe.setze_stkennung(CQString(werte.value(I)));
    if (!werte.value(K).isEmpty()) stufe.setze_sttext(CQString(werte.value(K)));
    if (st.ist_mva_erfassung()) stufe.setze_anz_unterbr_stationen(1, false);

    if (st.ist_niederspannung()) {
        stufe.setze_stkennung(CQString(werte.value(1)));
        stufe.setze_sttext(CQString(werte.value(2)));
        stufe.setze_uw(CQString(werte.value(5)));
        stufe.setze_gemeinde(CQString(werte.value(6)));
        setze_feature_id(stufe, werte.value(9));
        setze_klassen(stufe, werte, 11);
        return;
    }
    // Reads the power back from the stage, so it has to follow the setters above.
    setze_leistung_text(stufe, stufe.gib_unterbr_scheinleistung());
    int kunden = 0;
    // Negative counts are refused before the cast, which would turn them into huge unsigned
    // numbers.
    if (lies_ganzzahl(werte.value(L), kunden) && kunden >= 0) {
        setze_kunden_text(stufe, static_cast<uint32_t>(kunden));
        stufe.setze_anz_unterbr_kunden(static_cast<uint32_t>(kunden), false);
        stufe.setze_anz_unterbr_kunden_berechnet(false);
    }
    if (quelle != QUELLE_GIS) {
        const QString nls = werte.value(0);
        if (!nls.isEmpty() && fuehrende_zahl(nls) > 0) stufe.setze_int2(fuehrende_zahl(nls));
        stufe.setze_vutyp_standard(werte.value(9) == QLatin1String("1"));
        const QString oe = werte.value(10);
        // A missing OE value counts as relevant; a text other than "1" does not.
        stufe.setze_vdnrelevant(oe.isEmpty() || oe == QLatin1String("1"));
        stufe.setze_uw(CQString(werte.value(7)));
        stufe.setze_gemeinde(CQString(werte.value(8)));
        setze_feature_id(stufe, werte.value(11));
        setze_klassen(stufe, werte, 12);
    } else {
        stufe.setze_uw(CQString(werte.value(4)));
        stufe.setze_gemeinde(CQString(werte.value(5)));
        setze_feature_id(stufe, werte.value(8));
        setze_klassen(stufe, werte, 10);
    }
}

bool setze_netzbenutzer(const std::vector<CVersorgungsstufen*>& stufen, bool niederspannung, bool berechnet,
                        const QString& gesamt)
{
    // The pointers are used without a null test, so the list must hold real stages. Low voltage
    // takes precedence over berechnet, and berechnet only sets the flag without writing a number.
    if (stufen.empty()) return false;
    if (niederspannung) {
        for (CVersorgungsstufen* v : stufen) v->setze_anz_unterbr_kunden(1, false);
        return true;
    }
    if (berechnet) {
        for (CVersorgungsstufen* v : stufen) v->setze_anz_unterbr_kunden_berechnet(true);
        return true;
    }
    int n = 0;
    if (gesamt.isEmpty() || !lies_ganzzahl(gesamt, n) || n < 0) return false;
    // Only set powers count: a stage without one gets no share of the sum.
    std::vector<double> leistung;
    double summe = 0;
    for (const CVersorgungsstufen* v : stufen) {
        const double s = v->gib_unterbr_scheinleistung();
        leistung.push_back(s != NICHT_GESETZT_D && s > 0 ? s : 0.0);
        summe += leistung.back();
    }
    std::vector<uint32_t> anteil(stufen.size(), 0);
    for (size_t i = 0; i < stufen.size(); ++i) {
        // Without any power the total is shared equally.
        const double a = summe > 0 ? leistung[i] * n / summe : static_cast<double>(n) / stufen.size();
        anteil[i] = static_cast<uint32_t>(std::trunc(a));
    }
    uint64_t verteilt = 0;
    size_t groesste = 0;
    for (size_t i = 0; i < anteil.size(); ++i) {
        verteilt += anteil[i];
        if (anteil[i] > anteil[groesste]) groesste = i;
    }
    // The first of the largest shares takes the remainder: 3, 3, 3 for a total of 10 becomes 4, 3,
    // 3. Without this step the stored numbers would fall short of the total.
    if (verteilt != static_cast<uint64_t>(n)) anteil[groesste] += static_cast<uint32_t>(n - verteilt);
    for (size_t i = 0; i < stufen.size(); ++i) {
        setze_kunden_text(*stufen[i], anteil[i]);
        stufen[i]->setze_anz_unterbr_kunden(anteil[i], false);
        stufen[i]->setze_anz_unterbr_kunden_berechnet(false);
    }
    return true;
}

}  // namespace vu_huvanto
