// Sessions and the block list of the server's web users, kept in the
// user-management tables e_t_websession and e_t_webblock, and the HTML rows
// of their administration lists. A client's session id is the random token
// of its row (never the row id, which anyone could count through); every
// value goes into the statements as a bound value.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CCDataBase;
class CDBDatenstruktur;

// The row id as the 15-digit text of the administration lists.
QString format_sitzungskennung(int id);
// One line on standard output.
void konsolen_zeile(const QString& text);

class CWebSitzungen {
public:
    // The connection of one operation; null = none (the operation then
    // gives its neutral result).
    using FVerbindung = std::function<std::shared_ptr<CCDataBase>()>;
    // The user administration's password check.
    using FKennwort = std::function<bool(const QString& anwender, const QString& kennwort)>;

    // eigene: the server's own connection (logoff); struktur resolves the
    // table and column names.
    CWebSitzungen(CCDataBase* eigene, CDBDatenstruktur* struktur, FVerbindung verbindung, FKennwort kennwort);

    void web_blockieren(const QString& adresse, const QString& url);
    bool ist_client_gesperrt(const QString& adresse);

    // Parameters "kolibrix=<user>&pelorb=<password>[&sessionid=<id>]". The
    // session id, or the id of the user's active session (accepted false),
    // or what the parameters held when the login failed.
    QString web_anmelden(const QString& adresse, int port, const QString& parameter, bool& akzeptiert);
    // True when the session's row was ended.
    bool web_abmelden(const QString& sitzung, bool rauswurf);
    // Row id of an active (resp. ended) session, -1 for none; an empty
    // address or a negative port matches any.
    int ist_angemeldet(const QString& anwender, const QString& adresse, int port);
    int war_angemeldet(const QString& anwender, const QString& adresse, int port);
    // The language of the session's user; "???" when unknown.
    QString gib_userlang(const QString& sitzung);
    // Row id and user of the token of a session that is logged in and not
    // logged off since; -1 for any other text.
    int gib_aktive_sitzung(const QString& sitzung, QString* anwender = nullptr);
    void web_log_action(const QString& sitzung, const QString& aktion);

    QString gib_sitzungsliste(bool nur_aktive);
    QString gib_web_blockliste();
    QString gib_adminlink(const QString& sitzung);

    // Open sessions of this process: row id -> user name.
    std::map<int, QString> fsitzungen;
    // Row ids of the last list, in list order.
    std::vector<int> fid_liste;

private:
    std::shared_ptr<CCDataBase> verbindung() const;
    QString tabelle(unsigned id) const;
    QString spalte(unsigned tabelle, unsigned spalte) const;
    int laenge(unsigned tabelle, unsigned spalte, unsigned typspalte, const CCDataBase& db) const;
    // Row id and user of a session token; id -1 when none.
    int finde_sitzung(CCDataBase& db, const QString& sitzung, QString* anwender = nullptr);
    bool erster_wert(CCDataBase& db, unsigned tabelle, unsigned spalte, unsigned bedingung, const QVariant& wert,
                     const char* name, QVariant& ergebnis);
    QString html_zeilen(CCDataBase& db, const QString& tabelle, const QString& sql, int spalten, int erste,
                        const char* name);
    int suche(const char* name, const QString& anwender, const QString& adresse, int port, bool aktiv);

    CCDataBase* feigene;
    CDBDatenstruktur* fstruktur;
    FVerbindung fverbindung;
    FKennwort fkennwort;
};
