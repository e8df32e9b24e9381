// Connection of the desktop program to kora_server: the one channel, the
// session id sent with every call, the clients of the variable services,
// and the client of the ux electricity service.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include "o2_ux_zevav.grpc.pb.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class CGGDatensatzBasis;
class CSchluessel;
class CSessionVarClient;
class CSteuerVarClient;
class CStoerung;
class CVariableBasis;
class CZeitVDN;
struct CHistorieEintrag;

// Where and how the client connects, from the keys of einstellungen_db.inf:
// "OV2-Host" (default 127.0.0.1), "OV2-Port" (default 50061; not a decimal
// number: 0), "OV2-Max-Nachricht" and "OV2-TLS-CA" (PEM file of the CA; relative to the folder
// of the settings file). Without a CA only a loopback host is allowed.
struct SVerbindungsziel {
    std::string host = "127.0.0.1";
    unsigned port = 50061;
    // host:port (an IPv6 host in brackets).
    std::string ziel;
    bool ist_loopback = true;
    QString ca_datei;
    // "OV2-Max-Nachricht": largest message both ways, bytes (default 64 MiB).
    int max_nachricht = 64 * 1024 * 1024;
};
SVerbindungsziel bestimme_verbindungsziel(const QMap<QString, QString>& einstellungen);
bool ist_loopback_host(const std::string& host);
// The channel for the target: TLS with the CA, insecure to a loopback host,
// else refused (one error in the log; every call on the channel fails).
std::shared_ptr<grpc::Channel> erzeuge_kanal(const SVerbindungsziel& ziel, bool& verweigert);

class CClientVerbindung {
public:
    // The process-wide context, set up on first use.
    static CClientVerbindung& gib_instanz();

    std::string gib_session_id() const;
    // A new random id, in force from now on; returned.
    std::string neue_session_id();
    std::shared_ptr<grpc::Channel> gib_channel() const;
    const SVerbindungsziel& gib_ziel() const { return fziel; }
    // True when the connection was refused at set-up (every call fails).
    bool ist_verweigert() const { return fverweigert; }

    // Control variables: true when the server answered. A password variable
    // goes as "*******".
    bool updateSteuerVar(const std::string& schluessel, const CVariableBasis& variable);
    bool updateSteuerVar(const std::string& schluessel, const std::string& wert);
    // True when the value equals the server's; false with the server's value
    // in server_wert, or when nothing could be asked.
    bool checkSteuerVar(const std::string& schluessel, const QVariant& wert, QVariant& server_wert);
    // Session variables; values that only the server sets are never sent.
    bool updateSessionVar(const QString& schluessel, const QVariant& wert);
    bool checkSessionVar(const QString& schluessel, const QVariant& wert, QVariant& server_wert);

    // Tests: settings that the first gib_instanz takes instead of
    // einstellungen_db.inf.
    static void setze_einstellungen_fuer_test(const QMap<QString, QString>& einstellungen);
    // The same for the program: the einstellungen_db.inf of its working
    // folder in place of the installation's.
    static void setze_einstellungen(const QMap<QString, QString>& einstellungen);

    CClientVerbindung(const CClientVerbindung&) = delete;
    CClientVerbindung& operator=(const CClientVerbindung&) = delete;

private:
    CClientVerbindung();
    ~CClientVerbindung();
    void initialisiere(const QMap<QString, QString>& einstellungen);

    std::shared_ptr<grpc::Channel> fchannel;
    std::unique_ptr<CSteuerVarClient> fsteuervar_client;
    std::unique_ptr<CSessionVarClient> fsessionvar_client;
    std::string fsession_id;
    mutable std::mutex fsession_sperre;
    SVerbindungsziel fziel;
    bool fverweigert = false;
};

// Client of o2_zevav.CUXZevavService: one method per call; the answer is
// the caller's, none when the call failed (one debug line written).
class CUXZevavClient {
public:
    explicit CUXZevavClient(const std::shared_ptr<grpc::Channel>& channel);
    ~CUXZevavClient();

    using Id = std::string;
    std::unique_ptr<o2_zevav::MLeseNetzAntwort> LeseNetz(const Id& sid, const CSchluessel& schluessel,
                                                         const CZeitVDN& zeit, bool setlock);
    std::unique_ptr<o2_zevav::MGibNetzAntwort> gibNetzID(const Id& sid, const CSchluessel& schluessel);
    // Null without a request when netz is no full network record.
    std::unique_ptr<o2_zevav::MNeuesNetzAntwort> neuesNetz(const Id& sid, const CGGDatensatzBasis& netz);
    std::unique_ptr<o2_zevav::MSchreibeNetzAntwort> SchreibeNetzPrivat(const Id& sid, const CGGDatensatzBasis& netz,
                                                                       bool strukturupdate, bool unlock);
    std::unique_ptr<o2_zevav::MKopiereNetzeAntwort> kopiereNetze(const Id& sid, unsigned zieljahr, bool ueberschreiben);
    std::unique_ptr<o2_zevav::MLoescheNetzAntwort> loescheNetz(const Id& sid, bool mitstoerungen,
                                                               bool mitlockmechanismus, const CGGDatensatzBasis& netz);
    std::unique_ptr<o2_zevav::MSchreibbNetzAntwort> schreibberechtigungNetz(const Id& sid, int dbid, bool modus,
                                                                            const QString& namelock);
    std::unique_ptr<o2_zevav::MLeseEineStoerungAntwort> LeseEineStoerung(const Id& sid, int dbid,
                                                                         const CZeitVDN& zeit, bool setlock);
    std::unique_ptr<o2_zevav::MLockStoerungAntwort> lockStoerung(const Id& sid, int dbid);
    std::unique_ptr<o2_zevav::MLoescheLockStoerungAntwort> loescheLockStoerung(const Id& sid, int dbid,
                                                                            bool verwaltung = false,
                                                                            int sperrart = 0);
    std::unique_ptr<o2_zevav::MNeueStoeAntwort> neueStoerung(const Id& sid, const CStoerung& stoerung);
    std::unique_ptr<o2_zevav::MSchreibeStoeAntwort> SchreibeStoerung(const Id& sid, const CStoerung& stoerung,
                                                                     bool strukturupdate, int stidDB, bool unlock);
    std::unique_ptr<o2_zevav::MSyncStoeAntwort> SyncStoerung(const Id& sid, const CStoerung& stoerung);
    std::unique_ptr<o2_zevav::MSchreibeHistorieAntwort> schreibeHistorie(
        const Id& sid, int stid, const std::vector<CHistorieEintrag>& eintraege);
    std::unique_ptr<o2_zevav::MLeseHistorieAntwort> leseHistorie(const Id& sid, int stid);
    std::unique_ptr<o2_zevav::MLoescheSpannungseinbruchAntwort> loescheSpannungseinbruch(const Id& sid, int stid,
                                                                                         int rid);
    std::unique_ptr<o2_zevav::MLeseSmartMeterVUAntwort> leseSmartMeterVU(const Id& sid, int stid, int jahr,
                                                                         const CZeitVDN& von, const CZeitVDN& bis,
                                                                         const QString& liste);
    // entfernen: frees the stage, else assigns it.
    std::unique_ptr<o2_zevav::MSmartMeterVUIdAntwort> setzeSmartMeterVUId(const Id& sid, int smvuid, int stid,
                                                                          bool entfernen);
    std::unique_ptr<o2_zevav::MLoescheStoerungAntwort> loescheStoerung(const Id& sid, int dbid, const CZeitVDN& zeit,
                                                                       bool mitlockmechanismus);
    std::unique_ptr<o2_zevav::MReadVUAntwort> readVU(const Id& sid, const CStoerung& stoerung);
    std::unique_ptr<o2_zevav::MNeuesNetzAntwort> neuesNetzPrivat(const Id& sid, const CGGDatensatzBasis& netz,
                                                                 bool block);
    std::unique_ptr<o2_zevav::MAuswertungsjahreAntwort> holeAuswertungsjahre(const Id& sid);
    std::unique_ptr<o2_zevav::MEvuMapAntwort> holeEvuMap(const Id& sid, int auswertejahr);
    std::unique_ptr<o2_zevav::MSpannungsgruppenAntwort> holeSpannungsgruppen(const Id& sid, int auswertejahr,
                                                                             int aktuelle_auswertung);
    std::unique_ptr<o2_zevav::MGibNetzListeAntwort> gib_netz_liste(const Id& sid, bool alle, const QString& jahr,
                                                                   const std::set<int>& netzids);
    std::unique_ptr<o2_zevav::MGibJahrListeAntwort> gib_jahr_liste(const Id& sid);
    std::unique_ptr<o2_zevav::MNetzFilterAntwort> netzfilter_aktiv(const Id& sid, bool aktiv);

private:
    std::unique_ptr<o2_zevav::CUXZevavService::Stub> fstub;
};
