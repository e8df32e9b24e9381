/*
 * Works out who gets the mail at the beginning or end of a gas fault and sends it through a
 * CGasXmlBericht. sende_stoerungsmail first saves the fault, then has the recipients gathered from
 * its network and forwarding fields, and passes them on through a setting before the report
 * starts. Throughout, art 0 means the begin mail and any other value the end mail.
 */
#include "gas/kunden/cgasstatusmails.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/kunden/cgasxmlbericht.h"
#include "gas/model/cgasdatenbankzugriff.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QCoreApplication>

QString gib_text_in_klammern(const QString& text)
{
    const int auf = text.indexOf(QLatin1Char('('));
    if (auf < 0) return QString();
    // Searched from the opening bracket on, so an earlier ")" does not count: "1) Nord (abc)"
    // gives "abc".
    const int zu = text.indexOf(QLatin1Char(')'), auf);
    if (zu < 0) return QString();
    return text.mid(auf + 1, zu - auf - 1);
}

QString gib_gas_mailempfaenger(const QString& netzverteiler, const QStringList& weiterleitungen, int art)
{
    static const int BEGINN[] = {1};
    static const int ENDE[] = {1, 3, 2, 9};
    QStringList teile;
    if (!netzverteiler.isEmpty()) teile << netzverteiler;
    auto nimm = [&](int eintrag) {
        // value() gives an empty string past the end, so a list with fewer than nine entries is
        // fine; entry 9 sits at index 8.
        const QString adresse = gib_text_in_klammern(weiterleitungen.value(eintrag - 1));
        if (!adresse.isEmpty()) teile << adresse;
    };
    if (art == 0)
        for (int e : BEGINN) nimm(e);
    else
        for (int e : ENDE) nimm(e);
    return teile.join(QLatin1Char(';'));
}

QString gib_gas_mailempfaenger(const CGasStoerung* stoerung, int art)
{
    if (!stoerung) return QString();
    // The order matters: position 0 must hold forwarding field 1, because entry numbers are turned
    // into indexes by subtracting 1.
    static const int FELDER[] = {e_gs_s_wl_an1, e_gs_s_wl_an2, e_gs_s_wl_an3, e_gs_s_wl_an4, e_gs_s_wl_an5,
                                 e_gs_s_wl_an6, e_gs_s_wl_an7, e_gs_s_wl_an8, e_gs_s_wl_an9};
    QStringList weiterleitungen;
    for (int feld : FELDER) weiterleitungen << QString(stoerung->gib_string(feld));
    const CGasNetz* netz = stoerung->gib_netz();
    const QString verteiler = netz ? QString(netz->gib_string(e_gn_s_mailverteiler)) : QString();
    return gib_gas_mailempfaenger(verteiler, weiterleitungen, art);
}

void setze_mapi_to_presse(const QString& empfaenger)
{
    setze_einstellung_wert("/Privat/MapiToPresse", CQString(empfaenger));
}

CGasXmlBericht* sende_stoerungsmail(CGasStoerung* stoerung, int art, const CSSGasInterface* handle)
{
    if (!stoerung) return nullptr;
    setze_wartecursor(true);
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    // A missing database connection becomes an error text too, so both cases take the same way
    // through the log and the mail still follows.
    const CQString fehler = db ? db->save_in_db(*stoerung, true)
                               : CQString(QCoreApplication::translate("CGasXmlBericht", "Datenbank ist nicht verbunden !"));
    setze_wartecursor(false);
    if (!fehler.isEmpty()) {
        CQCat::gib_instanz()->error(
            CQString(QCoreApplication::translate("CGasXmlBericht", "Fehler beim Sichern von Störung %1 in Datenbank: %2")
                         .arg(QString(stoerung->gib_name()), QString(fehler))));
        zeige_protokollfenster();
    }

    const QString empfaenger = gib_gas_mailempfaenger(stoerung, art);
    // The handle and the recipients must be in place before zeige_bericht_mit_aktionen starts the
    // report below.
    stoerung->setze_statushandle(handle);
    CBerichtDirektiven tags;
    tags[CQString("huvanto_aktion")] = CQString(art == 0 ? "sbeginn_gasmailbody.txt" : "sende_gasmailbody.txt");
    tags[CQString("automatische_aktion")] = CQString(art == 0 ? "smtp_beginn" : "smtp_ende");
    // Without an address the recipients stored before stay.
    if (!empfaenger.isEmpty()) setze_mapi_to_presse(empfaenger);

    auto* bericht = new CGasXmlBericht(gib_hauptwidget(), CQString("dummy"), false);
    bericht->zeige_bericht_mit_aktionen(stoerung, tags, CQString("dummy"), CQString(), CQString());
    return bericht;
}
