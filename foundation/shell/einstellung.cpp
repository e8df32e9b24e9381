/*
 * Gives the program its settings by key through one process-wide CSteuerDaten pointer, and
 * implements that class's reading and writing by key. The free functions fetch the pointer, pass
 * the call on and return an empty or false result when there is none. Reading and writing both
 * look the variable up with finde_variable and then test its concrete type with dynamic_cast,
 * where the first match decides. The two thread functions work only on a pointer that is already
 * set.
 */
#include "foundation/shell/einstellung.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/csteuerdaten.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ccolor.h"

#include <atomic>

namespace {

std::atomic<CSteuerDaten*>& singleton()
{
    static std::atomic<CSteuerDaten*> zeiger{nullptr};
    return zeiger;
}

}  // namespace

void erzeuge_steuerdaten()
{
    if (!singleton().load()) singleton().store(new CSteuerDaten());
}

CSteuerDaten* gib_steuerdaten(bool uebernehmen)
{
    CSteuerDaten* daten = singleton().load();
    if (!daten && uebernehmen) {
        daten = CAmisc::gib_instanz()->gib_steuerdaten();
        // Null is not stored, so a later call asks the misc object again.
        if (daten) singleton().store(daten);
    }
    return daten;
}

void setze_steuerdaten(CSteuerDaten* steuerdaten)
{
    // The object held before is not deleted here. After null, the next call with uebernehmen asks
    // the misc object again.
    singleton().store(steuerdaten);
}

QVariant gib_einstellung(const CQString& schluessel, bool als_text)
{
    CSteuerDaten* daten = gib_steuerdaten(true);
    return daten ? daten->lese_einstellung(schluessel, als_text) : QVariant();
}

bool setze_einstellung(const CQString& schluessel, const CQString& wert)
{
    CSteuerDaten* daten = gib_steuerdaten(true);
    return daten && daten->schreibe_einstellung(schluessel, wert);
}

CQString gib_steuer_info(const CQString& schluessel)
{
    CSteuerDaten* daten = gib_steuerdaten(true);
    return daten ? daten->gib_info(schluessel) : CQString();
}

CQStringSteuer* gib_qstring_steuer(const CQString& schluessel)
{
    CSteuerDaten* daten = gib_steuerdaten(true);
    return daten ? daten->gib_qstring_steuer(schluessel) : nullptr;
}

CCDataBase* oeffne_steuerdaten_thread()
{
    // false: a worker thread uses just the singleton already set and takes over nothing from the
    // misc object.
    CSteuerDaten* daten = gib_steuerdaten(false);
    return daten ? daten->oeffne_thread_verbindung() : nullptr;
}

void schliesse_steuerdaten_thread()
{
    if (CSteuerDaten* daten = gib_steuerdaten(false)) daten->schliesse_thread_verbindung();
}

// ---------------------------------------------------------------------------
// Access by key

CVariableBasis* CSteuerDaten::finde_variable(const CQString& schluessel) const
{
    CSteuervariablenListe* liste = CAmisc::gib_instanz()->gib_variablenliste();
    // The misc object's list has precedence; the common list of CVariableBasis serves while there
    // is none.
    if (!liste) liste = &CVariableBasis::gib_steuervariablen();
    for (const auto& eintrag : *liste) {
        CVariableBasis* variable = eintrag.second;
        if (!variable || variable->gib_variablenart() != 6) continue;
        const QString key = QString::fromStdString(variable->gib_schluessel());
        // simplified() serves only this blank test. The comparison below takes the key as stored,
        // so case and blanks must match exactly, and the first hit in list order wins.
        if (key.simplified().isEmpty()) continue;
        if (key == schluessel) return variable;
    }
    return nullptr;
}

QVariant CSteuerDaten::lese_einstellung(const CQString& schluessel, bool als_text)
{
    if (!fverbindung) return QVariant(false);
    CVariableBasis* v = finde_variable(schluessel);
    if (!v) {
        // The key is noted besides the warning. The text returned below is not empty, so toBool()
        // on it gives true.
        merke_unregistrierte_einstellung(schluessel.toStdString());
        protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("lese_einstellung"),
                              CQString(QStringLiteral("'%1' nicht gefunden !").arg(schluessel)));
        return QVariant(QStringLiteral("? nicht gefunden ?"));
    }
    if (als_text) {
        std::string text;
        return QVariant(QString::fromStdString(v->gib_wert_str(text)));
    }
    if (auto* farbe = dynamic_cast<CVariableSteuerFarbe*>(v))
        return QVariant(QString::fromStdString(farbe->gib_wert()));
    if (auto* q = dynamic_cast<CQStringSteuer*>(v)) {
        if (q->ist_kennwort()) {
            CQString klar;
            // The caller gets one asterisk for each character of the plain text, so five
            // characters come back as "*****".
            if (lies_geheimnis(q->gib_qwert(), klar)) return QVariant(QString(klar.length(), QLatin1Char('*')));
            // The stored form itself stays out of the log.
            protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("lese_einstellung"),
                                  CQString(QStringLiteral("'%1': gespeichertes Kennwort nicht entschlüsselbar")
                                               .arg(schluessel)));
            return QVariant(QString());
        }
        return QVariant(QString(q->gib_qwert()));
    }
    if (auto* u = dynamic_cast<CVariableSteuer<unsigned int>*>(v)) return QVariant(u->gib_wert());
    if (auto* i = dynamic_cast<CVariableSteuer<int>*>(v)) return QVariant(i->gib_wert());
    if (auto* d = dynamic_cast<CVariableSteuer<double>*>(v)) return QVariant(d->gib_wert());
    if (auto* b = dynamic_cast<CVariableSteuer<EBool>*>(v)) return QVariant(b->gib_wert() == E_JA);
    if (auto* s = dynamic_cast<CVariableSteuer<std::string>*>(v))
        return QVariant(QString::fromStdString(s->gib_wert()));
    std::string text;
    return QVariant(QString::fromStdString(v->gib_wert_str(text)));
}

// Returns true once a variable is found, even when a number could not be parsed and 0 was stored.
// The exception is a password that setze_kennwort refuses.
bool CSteuerDaten::schreibe_einstellung(const CQString& schluessel, const CQString& wert)
{
    CVariableBasis* v = finde_variable(schluessel);
    if (!v) return false;
    bool ok = false;
    if (auto* farbe = dynamic_cast<CVariableSteuerFarbe*>(v)) {
        farbe->setze_wert(wert);
    } else if (auto* q = dynamic_cast<CQStringSteuer*>(v)) {
        if (!q->ist_kennwort())
            q->setze_qwert(wert);
        else if (!setze_kennwort(*q, wert))
            return false;
    } else if (auto* u = dynamic_cast<CVariableSteuer<unsigned int>*>(v)) {
        // Base 10 only: "12" gives 12, while "0x10", "-1" and "" fail and store 0.
        const unsigned zahl = wert.toUInt(&ok, 10);
        u->setze_wert(ok ? zahl : 0u);
    } else if (auto* i = dynamic_cast<CVariableSteuer<int>*>(v)) {
        const int zahl = wert.toInt(&ok, 10);
        i->setze_wert(ok ? zahl : 0);
    } else if (auto* d = dynamic_cast<CVariableSteuer<double>*>(v)) {
        // The decimal sign is the point: "1.5" gives 1.5, but "1,5" gives 0.
        d->setze_wert(wert.toDouble());
    } else if (auto* b = dynamic_cast<CVariableSteuer<EBool>*>(v)) {
        // Exactly "true" sets the flag, which is also the text a bool QVariant yields; "1" or
        // "True" store E_NEIN.
        b->setze_wert(wert == QLatin1String("true") ? E_JA : E_NEIN);
    } else if (auto* s = dynamic_cast<CVariableSteuer<std::string>*>(v)) {
        s->setze_wert(wert.toStdString());
    } else {
        v->setze_wert_str(wert.toStdString(), false);
    }
    return true;
}

CQStringSteuer* CSteuerDaten::gib_qstring_steuer(const CQString& schluessel)
{
    if (!fverbindung) return nullptr;
    CVariableBasis* v = finde_variable(schluessel);
    // Unlike lese_einstellung this logs no warning. The cast below returns null for a missing
    // variable and for one of another type.
    if (!v) merke_unregistrierte_einstellung(schluessel.toStdString());
    return dynamic_cast<CQStringSteuer*>(v);
}

void CSteuerDaten::lese_oracle_forwardonly()
{
    // Only the control data define this key; without that row forward-only
    // stays permitted, as the not-found text would give, but without reading
    // (and warning about) a key that nothing registered.
    const CQString schluessel("/Allgemein/Oracle_erlaube_setForwardOnly");
    // Without a connection the search is skipped and lese_einstellung returns false, so
    // forward-only is then not permitted.
    if (fverbindung && !finde_variable(schluessel)) {
        fforwardonly_erlaubt = true;
        return;
    }
    fforwardonly_erlaubt = lese_einstellung(schluessel, false).toBool();
}
