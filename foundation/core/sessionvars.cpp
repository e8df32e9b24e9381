/*
 * Keeps steuervars and sessionvars as key/value maps per session and routes sessionvar access by
 * process mode. In mode 1 the typed accessors use the selected session or, without one, the
 * server's own set; in mode 2 they use the process's own set, and writes may also go to a
 * registered sender. The mode has to be set first, because in mode 0 typed reads give 0 or false
 * and typed writes are dropped. A global counter rises with sessionvar writes and with changes of
 * mode or selection, so callers can tell that values they read earlier may be out of date. The
 * rest reads a settings file and converts variants to and from protobuf messages.
 */
#include "foundation/core/sessionvars.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cvariablebasis.h"

#include "o2_session_upd.pb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <iostream>

namespace {

// Starts at 1, so a caller that remembers 0 finds a difference at its first check. Steuervar
// writes do not raise it.
std::atomic<uint64_t> g_sessionvar_stand{1};

// Called after the change is made: a thread that reads the new number with acquire also sees the
// writes that preceded it. This orders the accesses but does not lock the maps.
void zaehle_aenderung() { g_sessionvar_stand.fetch_add(1, std::memory_order_acq_rel); }

}  // namespace

uint64_t gib_sessionvar_stand() { return g_sessionvar_stand.load(std::memory_order_acquire); }

// ---------------------------------------------------------------------------
// CSessionDaten

CSessionDaten::CSessionDaten(const QString& anwender) : fsession_id(""), fanwender(anwender)
{
    zaehle_aenderung();
}

// Adds or overwrites without marking the key as changed; markiere_steuervar_geaendert is a
// separate call.
void CSessionDaten::setze_steuervar(const QString& schluessel, const QVariant& wert)
{
    fsteuervars.insert(schluessel, wert);
}

// Changes existing keys only. An unknown key is reported on the console, the map stays as it is
// and the result is false.
bool CSessionDaten::aendere_steuervar(const QString& schluessel, const QVariant& wert)
{
    auto it = fsteuervars.find(schluessel);
    if (it == fsteuervars.end()) {
        std::cout << "Steuer Schlüssel '" << schluessel.toStdString() << "' nicht gefunden\n";
        std::cout.flush();
        return false;
    }
    it.value() = wert;
    return true;
}

bool CSessionDaten::steuervar_gleich(const QString& schluessel, const QVariant& wert) const
{
    auto it = fsteuervars.constFind(schluessel);
    // A missing key is unequal to everything, even to an invalid variant.
    return it != fsteuervars.constEnd() && it.value() == wert;
}

bool CSessionDaten::setze_sessionvar(const QString& schluessel, const QVariant& wert)
{
    fsessionvars.insert(schluessel, wert);
    // Counts even when the value is the same as before; setze_wert compares first in mode 1 to
    // avoid that.
    zaehle_aenderung();
    return true;
}

QVariant CSessionDaten::gib_sessionvar(const QString& schluessel) const
{
    // An unknown key gives an invalid variant, just as a stored invalid one does; kennt_sessionvar
    // tells the two apart.
    return fsessionvars.value(schluessel);
}

bool CSessionDaten::sessionvar_gleich(const QString& schluessel, const QVariant& wert) const
{
    auto it = fsessionvars.constFind(schluessel);
    return it != fsessionvars.constEnd() && it.value() == wert;
}

bool CSessionDaten::kennt_sessionvar(const QString& schluessel) const
{
    return fsessionvars.contains(schluessel);
}

void CSessionDaten::markiere_steuervar_geaendert(const QString& schluessel)
{
    fgeaenderte_steuervars.insert(schluessel);
}

void CSessionDaten::markiere_sessionvar_geaendert(const QString& schluessel)
{
    fgeaenderte_sessionvars.insert(schluessel);
}

void CSessionDaten::setze_kb_filter(bool an)
{
    fkb_filter = an;
    // Switching off also drops the selection, so switching on again has no effect until
    // setze_kb_auswahl supplies a new one.
    if (!an) fkb_auswahl.clear();
}

bool CSessionDaten::kb_filter_aktiv() const
{
    // An empty selection counts as no filter, even while the switch is on.
    return fkb_filter && !fkb_auswahl.isEmpty();
}

void CSessionDaten::setze_kb_auswahl(const CKbAuswahl& auswahl)
{
    fkb_auswahl = auswahl;
}

const CKbAuswahl& CSessionDaten::gib_kb_auswahl() const
{
    return fkb_auswahl;
}

QString CSessionDaten::gib_kopf_text() const
{
    return QStringLiteral("Anwender: %1\nUser id: %2\nHost: %3\nAnzahl steuervars: %4\nAnzahl sessionvars: %5\n")
        .arg(fanwender)
        .arg(fanwender_id)
        .arg(fhost)
        .arg(fsteuervars.size())
        .arg(fsessionvars.size());
}

void CSessionDaten::gib_aus() const
{
    std::cout << gib_kopf_text().toStdString();
    std::cout.flush();
}

// QMap iterates in key order, so the text is sorted by key. A value that has no string form
// appears as empty text after ":=".
static QString variablen_text(const char* kopf, const QMap<QString, QVariant>& werte)
{
    QString text = QString::fromUtf8(kopf);
    for (auto it = werte.constBegin(); it != werte.constEnd(); ++it)
        text += it.key() + " := " + it.value().toString() + "\n";
    return text;
}

QString CSessionDaten::gib_steuervars_text() const
{
    return variablen_text("--- Steuervars --------------\n", fsteuervars);
}

QString CSessionDaten::gib_sessionvars_text() const
{
    return variablen_text("--- Sessionvars -------------\n", fsessionvars);
}

// ---------------------------------------------------------------------------
// CSessionVars

CSessionVars::CSessionVars() : fself(QStringLiteral("__self__")), fserver(QStringLiteral("_server_")) {}

CSessionVars& CSessionVars::gib_instanz()
{
    // Never destroyed: worker threads may still use it while statics go away.
    static CSessionVars* instanz = new CSessionVars();
    return *instanz;
}

void CSessionVars::setze_modus(bool ist_server)
{
    fmodus = ist_server ? 1 : 2;
    zaehle_aenderung();
}

// Takes the raw number, so unlike setze_modus it can also return to mode 0.
void CSessionVars::setze_modus_wert(int modus)
{
    fmodus = modus;
    zaehle_aenderung();
}

int CSessionVars::gib_modus() const { return fmodus; }
bool CSessionVars::ist_server_modus() const { return fmodus == 1; }
bool CSessionVars::ist_client_modus() const { return fmodus == 2; }

bool CSessionVars::gib_session_aktiv() const { return fsession_aktiv; }
void CSessionVars::setze_session_aktiv(bool aktiv) { fsession_aktiv = aktiv; }

// Stores only the address: the caller keeps ownership, and the session must outlive every access
// made through this object, including those after hebe_session_auf.
void CSessionVars::waehle_session(CSessionDaten& session)
{
    faktuelle_session = &session;
    fsession_gewaehlt = true;
    zaehle_aenderung();
}

bool CSessionVars::gib_session_gewaehlt() const { return fsession_gewaehlt; }

void CSessionVars::hebe_session_auf()
{
    // Clears only the flag and keeps the pointer. The typed accessors and setze_sessionvar then
    // fall back to the server's set in mode 1, while gib_aktuelle_session, gib_aktuelle_sessionvar
    // and the steuervar setters still reach the last session.
    fsession_gewaehlt = false;
    zaehle_aenderung();
}

CSessionDaten& CSessionVars::gib_aktuelle_session()
{
    // Tests the pointer and not the flag, so it throws only as long as no session has been chosen
    // at all.
    if (!faktuelle_session)
        throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), "CSessionVars::gib_aktuelle_session",
                      "Es ist keine Session gewaehlt");
    return *faktuelle_session;
}

const QString* CSessionVars::gib_sitzungsanwender() const
{
    // Gives a name only in server mode with a session selected. The pointer refers into that
    // session and is valid no longer than the session itself.
    if (!ist_server_modus() || !fsession_gewaehlt || !faktuelle_session) return nullptr;
    return &faktuelle_session->fanwender;
}

// The methods of this class do not take this lock themselves; a caller that needs selection and
// access to belong together has to hold it across both calls.
std::mutex& CSessionVars::gib_auswahl_sperre() { return fauswahl_sperre; }

void CSessionVars::melde_konsole(const QString& text)
{
    // Writes the UTF-8 bytes with their length, which leaves the text independent of the local
    // 8-bit encoding; the flush makes the line visible at once, even through a pipe.
    const QByteArray utf8 = text.toUtf8();
    std::cout << "O2 ";
    std::cout.write(utf8.constData(), utf8.size());
    std::cout << "\n";
    std::cout.flush();
}

void CSessionVars::setze_steuervar_aus_variable(const std::string& schluessel,
                                                const CVariableBasis& variable)
{
    // Without a session the value is dropped silently, as in the other two steuervar methods
    // below.
    if (!faktuelle_session) return;
    QVariant wert;
    variable.gib_wert_als_variant(wert);
    faktuelle_session->setze_steuervar(QString::fromStdString(schluessel), wert);
}

void CSessionVars::setze_steuervar(const std::string& schluessel, const QVariant& wert)
{
    if (faktuelle_session)
        faktuelle_session->setze_steuervar(QString::fromStdString(schluessel), wert);
}

void CSessionVars::markiere_steuervar_geaendert(const std::string& schluessel)
{
    if (faktuelle_session)
        faktuelle_session->markiere_steuervar_geaendert(QString::fromStdString(schluessel));
}

void CSessionVars::setze_sessionvar(const QString& schluessel, const QVariant& wert)
{
    // Differs from setze_wert: mode 0 also stores in fself, the sender is not called, and a
    // selected session has the key marked even when the value is unchanged.
    if (fmodus != 1) {
        fself.setze_sessionvar(schluessel, wert);
    } else if (fsession_gewaehlt && faktuelle_session) {
        faktuelle_session->setze_sessionvar(schluessel, wert);
        faktuelle_session->markiere_sessionvar_geaendert(schluessel);
    } else {
        fserver.setze_sessionvar(schluessel, wert);
    }
}

void CSessionVars::setze_server_sessionvar(const QString& schluessel, const QVariant& wert)
{
    fserver.setze_sessionvar(schluessel, wert);
}

QVariant CSessionVars::gib_server_sessionvar(const QString& schluessel) const
{
    return fserver.gib_sessionvar(schluessel);
}

QVariant CSessionVars::gib_aktuelle_sessionvar(const QString& schluessel) const
{
    // Ignores mode and selection flag, so it can return a value from a session that has already
    // been deselected.
    return faktuelle_session ? faktuelle_session->gib_sessionvar(schluessel) : QVariant();
}

namespace {

FSessionvarSender& sessionvar_sender()
{
    // Never destroyed, like the instance, so a late call during shutdown still finds a valid
    // object. It holds an empty function until a sender is set.
    static FSessionvarSender* sender = new FSessionvarSender();
    return *sender;
}

}  // namespace

void setze_sessionvar_sender(FSessionvarSender sender)
{
    // Passing an empty function switches sending off again.
    sessionvar_sender() = std::move(sender);
}

bool ist_sessionvar_sender_gesetzt()
{
    return static_cast<bool>(sessionvar_sender());
}

namespace {

// The value under the mode's rules: mode 2 "__self__"; mode 1 the selected
// session, else "_server_"; mode 0 nothing.
QVariant lies_nach_modus(int modus, bool gewaehlt, const CSessionDaten* aktuelle,
                         const CSessionDaten& self, const CSessionDaten& server,
                         const QString& schluessel)
{
    if (modus == 2) return self.gib_sessionvar(schluessel);
    // There is no second lookup: a selected session that lacks the key gives an invalid value,
    // even if the server's set has it.
    if (modus == 1)
        return gewaehlt && aktuelle ? aktuelle->gib_sessionvar(schluessel)
                                    : server.gib_sessionvar(schluessel);
    return QVariant();
}

}  // namespace

int CSessionVars::gib_int(const QString& schluessel) const
{
    const QVariant wert =
        lies_nach_modus(fmodus, fsession_gewaehlt, faktuelle_session, fself, fserver, schluessel);
    // A missing key and a stored 0 look the same to the caller.
    return wert.isValid() ? wert.toInt() : 0;
}

bool CSessionVars::gib_bool(const QString& schluessel) const
{
    const QVariant wert =
        lies_nach_modus(fmodus, fsession_gewaehlt, faktuelle_session, fself, fserver, schluessel);
    return wert.isValid() && wert.toBool();
}

void CSessionVars::setze_int(const QString& schluessel, unsigned wert)
{
    // The variant holds an unsigned int, so variant_nach_nachricht would encode it as uintval and
    // not as intval.
    setze_wert(schluessel, QVariant(wert));
}

void CSessionVars::setze_bool(const QString& schluessel, bool wert)
{
    setze_wert(schluessel, QVariant(wert));
}

void CSessionVars::setze_wert(const QString& schluessel, const QVariant& neu)
{
    if (fmodus == 2) {
        // Stored locally first, so the value is kept even when no session is active or no sender
        // is set. An unchanged value is sent again.
        fself.setze_sessionvar(schluessel, neu);
        const FSessionvarSender& sender = sessionvar_sender();
        if (fsession_aktiv && sender) sender(schluessel, neu);
    } else if (fmodus == 1) {
        if (fsession_gewaehlt && faktuelle_session) {
            // An equal value is skipped entirely: neither the change counter nor the set of
            // changed keys moves.
            if (!faktuelle_session->sessionvar_gleich(schluessel, neu)) {
                faktuelle_session->setze_sessionvar(schluessel, neu);
                faktuelle_session->markiere_sessionvar_geaendert(schluessel);
            }
        } else {
            // The server's own set has no comparison and no change mark; each write raises the
            // counter.
            fserver.setze_sessionvar(schluessel, neu);
        }
    }
}

bool CSessionVars::server_kennt_sessionvar(const QString& schluessel) const
{
    return fserver.kennt_sessionvar(schluessel);
}

bool CSessionVars::aktuelle_kennt_sessionvar(const QString& schluessel) const
{
    return faktuelle_session && faktuelle_session->kennt_sessionvar(schluessel);
}

// Compares the last chosen session, as the client side, with the server's own set and writes one
// line per key. It only reports and changes nothing.
QString CSessionVars::pruefe_kompatibilitaet() const
{
    static const char* const schluessel_liste[] = {
        "CAmisc/skunden_version",        "CAmisc_Base/skunden_version",
        "COVmisc/sn_skunden_version",    "COVmisc/sn_skundenversion_basis",
        "CInfoBasis/sboesterreich",      "CInfoBasis/skunden_version"};

    // Takes the place of the session's map when there is none, so every key counts as unknown in
    // the client. It has to stay in scope because client is only a reference to it.
    const QMap<QString, QVariant> leer;
    const QMap<QString, QVariant>& client = faktuelle_session ? faktuelle_session->fsessionvars : leer;
    const QMap<QString, QVariant>& server = fserver.fsessionvars;

    QString text = QStringLiteral("Kompatibilitaets Check ausgewaehlter Session Variablen:\n");
    for (const char* s : schluessel_liste) {
        const QString schluessel = QString::fromLatin1(s);
        const auto c = client.constFind(schluessel);
        const auto v = server.constFind(schluessel);
        const bool im_client = c != client.constEnd();
        const bool im_server = v != server.constEnd();
        if (im_client && im_server) {
            if (c.value() == v.value())
                text += schluessel + " = " + c.value().toString() + " => OK";
            else
                text += schluessel + " server: " + v.value().toString() + " client: "
                        + c.value().toString() + " = > NICHT OK";
        } else if (im_client) {
            text += schluessel + " im Client bekannt, unbekannt im Server";
        } else if (im_server) {
            text += schluessel + " im Server bekannt, unbekannt im Client";
        } else {
            text += schluessel + " in Server und Client unbekannt";
        }
        text += "\n";
    }
    return text;
}

// ---------------------------------------------------------------------------
// einstellungen_db.inf

QMap<QString, QString> lese_einstellungen_db()
{
    // Qt derives the program directory from the running QCoreApplication, so that object must
    // exist before this call.
    const QString pfad = QCoreApplication::applicationDirPath() + QDir::separator() + "system"
                         + QDir::separator() + "einstellungen_db.inf";
    return lese_einstellungen_db(pfad);
}

QMap<QString, QString> lese_einstellungen_db(const QString& pfad)
{
    QMap<QString, QString> werte;
    QFile datei(pfad);
    // A file that cannot be opened gives an empty map, the same result as a file without entries.
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return werte;
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(';') || zeile.startsWith('#')) continue;
        const QStringList teile = zeile.split('=', Qt::SkipEmptyParts);
        // Needs exactly two non-empty parts: "a=b" is taken, while "a=" (one part) and "a=b=c"
        // (three) are skipped without a message. If a key occurs twice, the later line wins.
        if (teile.size() == 2) werte.insert(teile[0].trimmed(), teile[1].trimmed());
    }
    return werte;
}

// ---------------------------------------------------------------------------
// Variant messages (both message types have the same fields)

template <class M>
static bool variant_nach_nachricht(const QVariant& wert, M& nachricht)
{
    // Empties the value first so that a reused message cannot carry over an old one. An invalid or
    // null variant is sent as valid = false without a value and arrives as an invalid variant.
    nachricht.clear_value();
    if (!wert.isValid() || wert.isNull()) {
        nachricht.set_valid(false);
        return true;
    }
    nachricht.set_valid(true);
    // type() returns QVariant's own enumeration while the cases come from QMetaType; the cast puts
    // both on the same integer footing.
    switch (static_cast<int>(wert.type())) {
    case QMetaType::UInt: nachricht.set_uintval(wert.toUInt()); return true;
    case QMetaType::Int: nachricht.set_intval(wert.toInt()); return true;
    case QMetaType::Double: nachricht.set_doubleval(wert.toDouble()); return true;
    case QMetaType::Bool: nachricht.set_boolval(wert.toBool()); return true;
    case QMetaType::QString: {
        const QByteArray utf8 = wert.toString().toUtf8();
        // Passing the length keeps zero bytes inside the text.
        nachricht.set_strval(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
        return true;
    }
    // Another type leaves the message marked valid but without a value, which
    // nachricht_nach_variant rejects in turn; the caller must heed the false.
    default: return false;
    }
}

template <class M>
static bool nachricht_nach_variant(const M& nachricht, QVariant& wert)
{
    wert.clear();
    // Not an error: "no value" was sent, so the result is true with an invalid variant. On false
    // the variant is invalid as well, and only the return value tells the cases apart.
    if (!nachricht.valid()) return true;
    switch (nachricht.value_case()) {
    case M::kStrval: {
        const std::string& s = nachricht.strval();
        wert = QString::fromUtf8(s.data(), static_cast<int>(s.size()));
        return true;
    }
    // The casts fix the variant's type as Int or UInt whatever integer type the accessor returns,
    // so a value comes back with the type it was sent with.
    case M::kIntval: wert = QVariant(static_cast<int>(nachricht.intval())); return true;
    case M::kUintval: wert = QVariant(static_cast<unsigned int>(nachricht.uintval())); return true;
    case M::kBoolval: wert = QVariant(nachricht.boolval()); return true;
    case M::kDoubleval: wert = QVariant(nachricht.doubleval()); return true;
    default: return false;
    }
}

// The templates are static to this source; these four plain functions make them callable from
// elsewhere, one pair per message type.
bool variant_nach_steuervariant(const QVariant& wert, o2_session::MSteuerVariant& nachricht)
{
    return variant_nach_nachricht(wert, nachricht);
}

bool variant_nach_sessionvariant(const QVariant& wert, o2_session::MSessionVariant& nachricht)
{
    return variant_nach_nachricht(wert, nachricht);
}

bool steuervariant_nach_variant(const o2_session::MSteuerVariant& nachricht, QVariant& wert)
{
    return nachricht_nach_variant(nachricht, wert);
}

bool sessionvariant_nach_variant(const o2_session::MSessionVariant& nachricht, QVariant& wert)
{
    return nachricht_nach_variant(nachricht, wert);
}
