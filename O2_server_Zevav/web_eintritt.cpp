/*
 * Free functions through which the web pages reach the running server. Each call that needs the
 * web sessions fetches them anew from the server instance, so nothing is cached here and a call
 * before the server exists is answered too. In that case functions returning text give an internal
 * error with their own name, and those returning bool give false. Output parameters are set before
 * the first return, so the caller finds defined values on every path.
 */
#include "O2_server_Zevav/web_eintritt.h"

#include "O2_server_Zevav/orvesta_server.h"
#include "O2_server_Zevav/serverstartdaten.h"
#include "O2_server_Zevav/web_sitzungen.h"

#include "foundation/shell/ccthread.h"
#include "zevav/evaluations/web_auswertung.h"

namespace {

CWebSitzungen* web()
{
    // Null stands for two cases, no server instance or a server without web sessions, and callers
    // treat both alike.
    COrvesta_server* server = COrvesta_server::gib_instanz();
    return server ? server->gib_web() : nullptr;
}

// The name tells which entry function failed: intern("sweb_anmelden") gives "interner Fehler:
// sweb_anmelden".
QString intern(const char* name) { return QStringLiteral("interner Fehler: ") + QLatin1String(name); }

}  // namespace

QString gib_nameaw(const QString& text) { return QStringLiteral("?%1?").arg(text); }
QString gib_ungueltige_sitzung(const QString& sitzung)
{
    // The session text comes from the caller and ends up in HTML, so it is escaped: "<b>" appears
    // as "&lt;b&gt;".
    return QStringLiteral("ungültige Sitzungskenngung '%1'!").arg(sitzung.toHtmlEscaped());
}
QString gib_auswertungen(const QString&) { return QStringLiteral("??"); }

void sweb_blockieren(const QString& adresse, const QString& url)
{
    if (CWebSitzungen* w = web()) w->web_blockieren(adresse, url);
}

bool sist_client_gesperrt(const QString& adresse)
{
    CWebSitzungen* w = web();
    // Without web sessions no address counts as blocked.
    return w && w->ist_client_gesperrt(adresse);
}

QString sweb_anmelden(const QString& adresse, int port, const QString& parameter, bool& akzeptiert)
{
    // The returned text is a session only when akzeptiert is true. Without web sessions it holds
    // the internal error, so callers must test the flag and not whether the text is empty.
    akzeptiert = false;
    CWebSitzungen* w = web();
    if (!w) return intern("sweb_anmelden");
    bool ok = false;
    const QString sitzung = w->web_anmelden(adresse, port, parameter, ok);
    akzeptiert = ok;
    return sitzung;
}

QString sgib_nameaw(const QString& text) { return web() ? gib_nameaw(text) : intern("sgib_nameaw"); }

QString sspalten_auswahl(const QString&, const QString& sitzung)
{
    return web() ? gib_ungueltige_sitzung(sitzung) : intern("sspalten_auswahl");
}

QString sconfig_auswertung(const QString&, const QString& sitzung, const QString&)
{
    return web() ? gib_ungueltige_sitzung(sitzung) : intern("sconfig_auswertung");
}

QString sconfig_spalten(const QString&, const QString& sitzung, const QString&)
{
    return web() ? gib_ungueltige_sitzung(sitzung) : intern("sconfig_spalten");
}

QString szeige_konfiguration(const QString&, const QString& sitzung, const QString&)
{
    return web() ? gib_ungueltige_sitzung(sitzung) : intern("szeige_konfiguration");
}

QString szeige_auswertung(const QString&, const QString& sitzung, const QString&, bool, bool& flag)
{
    flag = false;
    return web() ? gib_ungueltige_sitzung(sitzung) : intern("szeige_auswertung");
}

QString sexport_auswertung(const QString&, const QString&, const QString&)
{
    return web() ? QString() : intern("sexport_auswertung");
}

bool sweb_abmelden(const QString& sitzung, bool rauswurf)
{
    CWebSitzungen* w = web();
    return w && w->web_abmelden(sitzung, rauswurf);
}

QString sweb_auswertung(const QString& ordner, const QString& basisname, const QString& vorlage,
                        const QString& sitzung, CBasisAuswertKonf* konfiguration, QString& meldung, bool starten,
                        bool& fertig, bool ohne_ausgabe, const QString& kopf, const QString& download_modus)
{
    // Both outputs are reset first, so the two early returns below leave fertig false and meldung
    // empty.
    fertig = false;
    meldung.clear();
    CWebSitzungen* w = web();
    if (!w) return intern("sweb_auswertung");
    // The evaluation works with the number of the session, not its text: session number 7 is
    // passed on as "7". A negative number means that no active session matches; the answer is then
    // a table row, so the caller has to place it inside a table.
    const int nummer = w->gib_aktive_sitzung(sitzung);
    if (nummer < 0) return QStringLiteral("<tr><td class=\"error\">%1</td></tr>").arg(gib_ungueltige_sitzung(sitzung));
    CQString text;
    bool ende = false;
    const CQString antwort =
        CAutoAuswert::web_auswertung(CQString(ordner), CQString(basisname), CQString(vorlage),
                                     CQString(QString::number(nummer)), konfiguration, text, starten, ende,
                                     ohne_ausgabe, CQString(kopf), download_modus);
    // The evaluation fills local variables of its own types, and they are copied to the caller's
    // parameters only after it has returned. If it throws, the caller keeps the reset values.
    meldung = text;
    fertig = ende;
    return antwort;
}

QString sgib_userlang(const QString& sitzung)
{
    // The internal error comes back in the same place as a language, so a caller that compares
    // languages will find no match. The list and link functions below answer in the same way.
    CWebSitzungen* w = web();
    return w ? w->gib_userlang(sitzung) : intern("sgib_userlang");
}

QString sgib_sitzungsliste(bool nur_aktive)
{
    CWebSitzungen* w = web();
    return w ? w->gib_sitzungsliste(nur_aktive) : intern("sgib_sitzungsliste");
}

QString sgib_web_blockliste()
{
    CWebSitzungen* w = web();
    return w ? w->gib_web_blockliste() : intern("sgib_web_blockliste");
}

QString sgib_auswertungen(const QString& text) { return web() ? gib_auswertungen(text) : intern("sgib_auswertungen"); }

QString sgib_adminlink(const QString& sitzung)
{
    CWebSitzungen* w = web();
    return w ? w->gib_adminlink(sitzung) : intern("sgib_adminlink");
}

bool sist_server_bereit()
{
    COrvesta_server* server = COrvesta_server::gib_instanz();
    // The pointers are tested from left to right, so a call before the start data exist gives
    // false. The 0 is START_BEREIT; while the thread is loading the state is START_LAEDT, and
    // after a failed load it is START_LADEN_FEHLGESCHLAGEN, so both give false.
    return server && server->fstart_daten && server->fstart_daten->gib_zustand() == 0;
}

void sdb_sperre(bool sperren) { sperre_thread_mutex(sperren); }
