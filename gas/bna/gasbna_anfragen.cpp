/*
 * Builds the messages of one report transfer and sends nothing itself. The begin message announces
 * the totals and the packet count, and the later messages all carry the transaction number that
 * the caller passes in. The announced count and the slice each packet takes both rest on
 * gas_bna_paketgroesse, so its value has to stay the same from the first message to the last
 * packet, or entries would be dropped or sent twice.
 */
#include "gas/bna/gasbna_anfragen.h"

#include "gas/bna/cgasbnanetz.h"
#include "gas/bna/cgasbnazusatz.h"
#include "gas/bna/gasbna_statusdatei.h"
#include "gas/model/cgasstoerung.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "gas/model/registrierung_gas.h"

#include <cmath>
#include <limits>

int gas_bna_paketgroesse = 2000;

const char* const GAS_BNA_DVGW_KONTROLLNUMMER = "000000";

namespace {

// The helper chosen sets the SOAP type: text() makes a string element and zahl() an integer one,
// so swapping them changes the type of the field even when the digits look the same.
QtSoapSimpleType text(const char* name, const QString& wert)
{
    return QtSoapSimpleType(QtSoapQName(QLatin1String(name)), wert);
}

QtSoapSimpleType zahl(const char* name, int wert) { return QtSoapSimpleType(QtSoapQName(QLatin1String(name)), wert); }

// Cut toward zero; what does not fit a 64-bit integer gives 0.
QString ganzzahl_text(double wert)
{
    // NaN and the infinities have no integer value and are caught before the cast.
    if (!std::isfinite(wert)) return QStringLiteral("0");
    const double t = std::trunc(wert);
    // The limit lies just below 2^63 (about 9.223e18), because casting a double beyond the range
    // of qint64 is undefined. Ordinary values only lose their fraction: 12.9 gives "12" and -0.5
    // gives "0".
    if (t >= 9.2e18 || t <= -9.2e18) return QStringLiteral("0");
    return QString::number(static_cast<qint64>(t));
}

// Common start of every message except BeginnTransaktion: transNr goes in as the first argument,
// and callers append theirs after it.
QtSoapMessage nachricht(const CQString& ns, const char* methode, const CQString& trans_nr)
{
    QtSoapMessage m;
    m.setMethod(QLatin1String(methode), ns);
    m.addMethodArgument(text("transNr", trans_nr));
    return m;
}

int paketzahl(int anzahl)
{
    if (anzahl <= 0) return 0;
    // A size of zero or less counts as 1 here, which keeps the division below defined.
    const int groesse = gas_bna_paketgroesse > 0 ? gas_bna_paketgroesse : 1;
    // Rounds up, so a partly filled last packet counts too: with size 2000, 2000 entries give 3999
    // / 2000 = 1 and 4001 entries give 6000 / 2000 = 3.
    return (anzahl + groesse - 1) / groesse;
}

QString art_der_unterbrechung(const CGasBNAUnterbrechung& u)
{
    // The entry's own fault comes first, then the one reached through fbna_stoe; with neither, the
    // text stays empty.
    const CGasStoerung* st = u.fstoerung;
    if (!st && u.fbna_stoe) st = u.fbna_stoe->fstoerung;
    return st ? QString(st->gib_geplant_text()) : QString();
}

QtSoapStruct unterbrechung(const CGasBNAUnterbrechung& u)
{
    QtSoapStruct s(QtSoapQName(QStringLiteral("Unterbrechung")));
    s.insert(text("LfdNr", QString::number(u.flfd_nr)));
    s.insert(text("stAnlassID", u.fanlass));
    s.insert(text("vug_ANM", u.fbna_stoe ? QString(u.fbna_stoe->fanmerkung) : QString()));
    s.insert(text("vug_nb_name", u.fbna_stoe ? QString(u.fbna_stoe->fnb_name) : QString()));
    s.insert(text("vug_Beginndatum", formatiere_bna_datum(u.fbeginn)));
    s.insert(text("vug_BeginnZeit", formatiere_bna_uhrzeit(u.fbeginn)));
    s.insert(text("vug_EG", u.fkundengruppe));
    s.insert(text("UnterbrechungsArt", art_der_unterbrechung(u)));
    s.insert(zahl("vug_Dauer", u.fdauer));
    const QString null = QStringLiteral("0");
    // The three branches fill the same six fields in the same order, so a new field belongs in
    // each of them. A share (fnb_anteil) takes the _nb figures and ignores the customer group;
    // otherwise group "1" fills the EG1 pair and any other group the EG2 pair. The pair not used
    // is sent as "0": group "1" with extent 12 and 360 minutes gives EG1 12 and 360, EG2 "0" and
    // "0".
    if (u.fnb_anteil) {
        s.insert(text("vug_AUSM_EG1", null));
        s.insert(text("vug_KMIN_EG1", null));
        s.insert(zahl("vug_AUSM_EG2", u.fausmass_nb));
        s.insert(zahl("vug_KMIN_EG2", u.fkundenminuten_nb));
        s.insert(text("vug_ETSO", u.feic));
        s.insert(text("vug_NB_betroffen", QStringLiteral("nachgelagerterNetzbetreiber")));
    } else if (u.fkundengruppe == QLatin1String("1")) {
        s.insert(zahl("vug_AUSM_EG1", u.fausmass));
        s.insert(zahl("vug_KMIN_EG1", u.fkundenminuten));
        s.insert(text("vug_AUSM_EG2", null));
        s.insert(text("vug_KMIN_EG2", null));
        s.insert(text("vug_ETSO", QString()));
        s.insert(text("vug_NB_betroffen", u.fart));
    } else {
        s.insert(text("vug_AUSM_EG1", null));
        s.insert(text("vug_KMIN_EG1", null));
        s.insert(zahl("vug_AUSM_EG2", u.fausmass));
        s.insert(zahl("vug_KMIN_EG2", u.fkundenminuten));
        // feic is sent here only if the entry also has an _nb extent of at least 1; otherwise the
        // field is present but empty.
        s.insert(text("vug_ETSO", u.fausmass_nb >= 1 ? QString(u.feic) : QString()));
        s.insert(text("vug_NB_betroffen", u.fart));
    }
    return s;
}

}  // namespace

CQString gib_gas_bna_zusatzdatei(const CGasBNANetz& netz)
{
    // The name is made from year, operator number and net number, so 2023, 11 and 2 give
    // GAS_2023_11_2_zusatz.xml; a file saved under another name would not be found by
    // erzeuge_trans_netzdaten.
    return CQString(QString(gib_sv_gas_bna_gas_ausgabeordner().gib_qwert()) + QStringLiteral("/GAS_")
                    + QString::number(netz.fjahr) + QLatin1Char('_') + netz.fbetriebsnummer + QLatin1Char('_')
                    + netz.fnetznummer + QStringLiteral("_zusatz.xml"));
}

QtSoapMessage erzeuge_beginn_transaktion(const CQString& ns, const CGasBNANetz& netz, int& pakete)
{
    const int n = netz.fanzahl_unterbrechungen;
    pakete = paketzahl(n);
    QString in_paket;
    // With several packets the full packet size is announced, although the last one may hold less:
    // 4500 entries at size 2000 give 3 packets and "2000", the last carrying 500. 1500 entries
    // give 1 packet and "1500". No entries give 0 packets and "0", and leermeldung becomes "true".
    if (n < 1)
        in_paket = QStringLiteral("0");
    else if (pakete == 1)
        in_paket = QString::number(n);
    else
        in_paket = QString::number(gas_bna_paketgroesse);

    QtSoapMessage m;
    m.setMethod(QStringLiteral("BeginnTransaktion"), ns);
    m.addMethodArgument(text("bNR", netz.fbetriebsnummer));
    m.addMethodArgument(text("kNr", QLatin1String(GAS_BNA_DVGW_KONTROLLNUMMER)));
    m.addMethodArgument(text("nNr", netz.fnetznummer));
    m.addMethodArgument(zahl("berichtsJahr", static_cast<int>(netz.fjahr)));
    m.addMethodArgument(text("leermeldung", n < 1 ? QStringLiteral("true") : QStringLiteral("false")));
    m.addMethodArgument(text("paketeGesamt", QString::number(pakete)));
    m.addMethodArgument(text("anzahlUntGesamt", QString::number(n)));
    m.addMethodArgument(text("anzahlUntInPaket", in_paket));
    m.addMethodArgument(text("transArt", QStringLiteral("EchtDaten")));
    return m;
}

QtSoapMessage erzeuge_trans_netzdaten(const CQString& ns, const CQString& trans_nr, const CGasBNANetz& netz)
{
    // The file is read anew on each call, so changes saved since the last message are picked up.
    const CGasBNAZusatz zusatz = lese_BNADatei(gib_gas_bna_zusatzdatei(netz));
    QtSoapMessage m = nachricht(ns, "TransNetzdaten", trans_nr);
    QtSoapStruct d(QtSoapQName(QStringLiteral("ndaten")));
    d.insert(text("vug_Bericht_Text", zusatz.vug_Bericht_Text));
    d.insert(text("vug_ANZ_LV", QString::number(static_cast<unsigned>(netz.fanzahl_lv))));
    // The three sums are cut to whole numbers, not rounded, whereas the quotas go through
    // formatiere_bna_zahl.
    d.insert(text("vug_SUM_LST", ganzzahl_text(netz.fsumme_leistung)));
    d.insert(text("vug_SUM_KAP_VOR", ganzzahl_text(netz.fsumme_kap_vor)));
    d.insert(text("vug_SUM_KAP_NACH", ganzzahl_text(netz.fsumme_kap_nach)));
    d.insert(text("vug_kommentar_text", zusatz.vug_kommentar_text));
    d.insert(text("A_qu_kg1", formatiere_bna_zahl(netz.fquote_kg1)));
    d.insert(text("A_qu_kg2", formatiere_bna_zahl(netz.fquote_kg2)));
    d.insert(text("a_Optional", formatiere_bna_zahl(zusatz.a_Optional)));
    d.insert(text("vug_ANSPRECH", zusatz.vug_ANSPRECH));
    d.insert(text("vug_Kontakt", zusatz.vug_Kontakt));
    d.insert(text("Vug_NB_Art", QString::number(zusatz.Vug_NB_Art)));
    d.insert(text("vug_dopplung", zusatz.vug_dopplung));
    m.addMethodArgument(d);
    return m;
}

QtSoapMessage erzeuge_trans_unterbrechungen(const CQString& ns, const CQString& trans_nr, const CGasBNANetz& netz,
                                            int paket)
{
    QtSoapMessage m = nachricht(ns, "TransUnterbrechungen", trans_nr);
    m.addMethodArgument(zahl("paketNr", paket));
    QtSoapStruct d(QtSoapQName(QStringLiteral("udaten")));
    // Computed in 64 bits so that packet number times size cannot overflow an int.
    const qint64 groesse = gas_bna_paketgroesse;
    // Both bounds are inclusive: packet 2 at size 2000 covers the running numbers 2001 to 4000.
    const qint64 unten = (static_cast<qint64>(paket) - 1) * groesse + 1;
    const qint64 oben = static_cast<qint64>(paket) * groesse;
    // Entries are picked by flfd_nr, not by their position in the list. The numbers have to run
    // from 1 without gaps for the packets to hold as many entries as the begin message announced.
    for (const auto& eintrag : netz.funterbrechungen) {
        if (!eintrag) continue;
        if (eintrag->flfd_nr < unten) continue;
        // Stopping early relies on the list being sorted by ascending flfd_nr; in an unsorted
        // list, later entries of this packet would be left out.
        if (eintrag->flfd_nr > oben) break;
        d.insert(unterbrechung(*eintrag));
    }
    m.addMethodArgument(d);
    return m;
}

// The transaction number is the sole argument, as in the closing and result-check messages below.
// An empty number is not caught here, so the caller needs the answer to the begin message first.
QtSoapMessage erzeuge_rueckgabe_netzdaten(const CQString& ns, const CQString& trans_nr)
{
    return nachricht(ns, "RueckgabeNetzdaten", trans_nr);
}

QtSoapMessage erzeuge_rueckgabe_unterbrechungen(const CQString& ns, const CQString& trans_nr, int paket)
{
    QtSoapMessage m = nachricht(ns, "RueckgabeUnterbrechungen", trans_nr);
    m.addMethodArgument(zahl("paketNr", paket));
    return m;
}

QtSoapMessage erzeuge_abschluss_transaktion(const CQString& ns, const CQString& trans_nr)
{
    return nachricht(ns, "AbschlussTransaktion", trans_nr);
}

QtSoapMessage erzeuge_ergebnis_pruefung(const CQString& ns, const CQString& trans_nr)
{
    return nachricht(ns, "ErgebnisPruefung", trans_nr);
}
