#include "zevav/model/auswertung_hilfen.h"

#include "zevav/model/auswertungbasis.h"
#include "zevav/model/betriebsmittel_zaehlung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

struct SAnlagenart {
    int art;
    const char* name;
    const char* kennung;
};

const SAnlagenart ANLAGENARTEN[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Sonstige Schaltanlage"), ""},
    {1, QT_TRANSLATE_NOOP("QObject", "Freiluftschaltanlage"), "FREI"},
    {2, QT_TRANSLATE_NOOP("QObject", "Innenraumschaltanlage offen"), "IROF"},
    {3, QT_TRANSLATE_NOOP("QObject", "Innenraumschaltanlage metallgekapselt"), "IRMG"},
    {4, QT_TRANSLATE_NOOP("QObject", "Schaltanlage"), "IRIG"},
    {6, QT_TRANSLATE_NOOP("QObject", "Einbaustation"), "EIST"},
    {7, QT_TRANSLATE_NOOP("QObject", "Einbaustation luftisoliert"), "EISL"},
    {8, QT_TRANSLATE_NOOP("QObject", "Einbaustation gasisoliert"), "EISG"},
    {9, QT_TRANSLATE_NOOP("QObject", "Gebaeudestation"), "GEST"},
    {10, QT_TRANSLATE_NOOP("QObject", "Gebaeudestation luftisoliert"), "GESL"},
    {11, QT_TRANSLATE_NOOP("QObject", "Gebaeudestation gasisoliert"), "GESG"},
    {12, QT_TRANSLATE_NOOP("QObject", "Kompaktstation"), "KOST"},
    {13, QT_TRANSLATE_NOOP("QObject", "Kompaktstation luftisoliert"), "KOSL"},
    {14, QT_TRANSLATE_NOOP("QObject", "Kompaktstation gasisoliert"), "KOSG"},
    {15, QT_TRANSLATE_NOOP("QObject", "Maststation"), "MAST"},
    {16, QT_TRANSLATE_NOOP("QObject", "sonstige Ortsnetzstation"), "SOST"},
    {21, QT_TRANSLATE_NOOP("QObject", "Innenraumschaltanlage"), "IR__"},
    {22, QT_TRANSLATE_NOOP("QObject", "Innenraumschaltanlage gekapselt"), "IR G"},
    {23, QT_TRANSLATE_NOOP("QObject", "alle Stationen"), "ST__"},
    {24, QT_TRANSLATE_NOOP("QObject", "alle Schaltanlagen"), "SA__"},
    {25, QT_TRANSLATE_NOOP("QObject", "alle Stationen und Schaltanlagen"), "ALLE"},
};

const SAnlagenart* finde_anlagenart(int art)
{
    for (const SAnlagenart& a : ANLAGENARTEN)
        if (a.art == art) return &a;
    return nullptr;
}

CQString text_oder_leer(const char* text) { return text && *text ? tr(text) : CQString(); }

}  // namespace

double summiere_freileitung(const CSchluessel& s, int eintrag)
{
    return summiere_netzliste(s, &CGGDatensatz::ffreileitung, eintrag);
}

double summiere_kabelisolierung(const CSchluessel& s, int kabeltyp)
{
    return summiere_netzliste(s, &CGGDatensatz::fkabelisolierung, kabeltyp);
}

double summiere_transformator(const CSchluessel& s, int eintrag)
{
    return summiere_netzliste(s, &CGGDatensatz::ftransformator, eintrag);
}

double summiere_ortsnetzstationstyp(const CSchluessel& s, int anlagenart)
{
    return summiere_netzliste(s, &CGGDatensatz::fstationstyp, anlagenart);
}

double summiere_feldanzahl(const CSchluessel& s, const std::pair<int, int>& feld)
{
    return summiere_netzliste(s, &CGGDatensatz::ffelder, feld);
}

double summiere_leistungsschalter(const CSchluessel& s, int eintrag)
{
    return summiere_netzliste(s, &CGGDatensatz::fleistungsschalter, eintrag);
}

double summiere_trennschalter(const CSchluessel& s, int eintrag)
{
    return summiere_netzliste(s, &CGGDatensatz::ftrennschalter, eintrag);
}

CQString gib_anlagenart_name(int art)
{
    const SAnlagenart* a = finde_anlagenart(art);
    return a ? text_oder_leer(a->name) : CQString();
}

CQString gib_anlagenart_kennung(int art)
{
    const SAnlagenart* a = finde_anlagenart(art);
    return a ? text_oder_leer(a->kennung) : CQString();
}

std::string gib_auswertung_spannung(const CSchluessel& s) { return gib_spannung_text(s.spgruppe).toStdString(); }

std::string gib_kennung_alle(const CSchluessel& s)
{
    return tr("ALLE%1").arg(gib_spannung_text(s.spgruppe)).toStdString();
}

bool werte_nach_erstem_fehlerort_aus(CAuswertungBasis& instanz, CStoerung& st)
{
    if (!instanz.fschluessel.passt_zu(st.gib_schluessel())) return false;
    zaehle_weitere_fehlerorte(instanz, st);
    const CVDNFehlerort* erster = st.gib_erster_fehlerort();
    if (!erster || !instanz.ist_fehlerort(*erster)) return false;
    zaehle_stoerung(instanz, st);
    return true;
}
