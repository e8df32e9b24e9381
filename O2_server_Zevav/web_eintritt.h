// Entry functions of the server's web interface: each forwards to the
// server object's web functions and answers "interner Fehler: <name>" (or
// a neutral value) while there is no server object. Out flags are false
// before they are set.
#pragma once

#include <QString>

class CBasisAuswertKonf;

void sweb_blockieren(const QString& adresse, const QString& url);
bool sist_client_gesperrt(const QString& adresse);
QString sweb_anmelden(const QString& adresse, int port, const QString& parameter, bool& akzeptiert);
QString sgib_nameaw(const QString& text);
QString sspalten_auswahl(const QString& erstes, const QString& sitzung);
QString sconfig_auswertung(const QString& erstes, const QString& sitzung, const QString& drittes);
QString sconfig_spalten(const QString& erstes, const QString& sitzung, const QString& drittes);
QString szeige_konfiguration(const QString& erstes, const QString& sitzung, const QString& drittes);
QString szeige_auswertung(const QString& erstes, const QString& sitzung, const QString& drittes, bool janein,
                          bool& flag);
QString sexport_auswertung(const QString& erstes, const QString& sitzung, const QString& drittes);
bool sweb_abmelden(const QString& sitzung, bool rauswurf);
// The web evaluation of a logged-in session (its token): runs under the
// session's row number; an unknown or ended session gets the invalid-session
// row. The other arguments are those of CAutoAuswert::web_auswertung.
QString sweb_auswertung(const QString& ordner, const QString& basisname, const QString& vorlage,
                        const QString& sitzung, CBasisAuswertKonf* konfiguration, QString& meldung, bool starten,
                        bool& fertig, bool ohne_ausgabe, const QString& kopf, const QString& download_modus);
QString sgib_userlang(const QString& sitzung);
QString sgib_sitzungsliste(bool nur_aktive);
QString sgib_web_blockliste();
QString sgib_auswertungen(const QString& text);
QString sgib_adminlink(const QString& sitzung);
// True when the server object and its start data exist and the start is
// complete (state 0).
bool sist_server_bereit();
// Locks or unlocks the calling worker thread's mutex.
void sdb_sperre(bool sperren);

// The evaluation answers of the web interface (no evaluations are served
// there).
QString gib_nameaw(const QString& text);
QString gib_ungueltige_sitzung(const QString& sitzung);
QString gib_auswertungen(const QString& text);
