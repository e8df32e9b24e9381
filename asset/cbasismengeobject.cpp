/*
 * Gives quantity objects their catalogue lists and derives from the key which of them apply, with
 * the flags and captions that go with them. The first object made in the process creates the lists
 * in a shared container and loads the catalogue file; later objects only look up the pointers.
 * After a change of the key setze_beschriftungen has to run again, because the class and type
 * texts and the unit read what it has chosen. Customer version 38 switches both the set of lists
 * and the table of rules.
 */
#include "asset/cbasismengeobject.h"

#include "foundation/gui/covmisc.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QHash>

#include <mutex>

ORV_KLASSE_DEF(CBasisMengeObject, CObjekt)

const char* const MENGE_KATALOGDATEI = "schaden_mengengeruest.inf";

namespace {

constexpr uint32_t NICHT_GESETZT = 99999999;

// The lists of the whole process, made by the first object.
struct SMengeKataloge {
    std::mutex sperre;
    bool angelegt = false;
    CDynInfoBasisListe liste;
    // The first list of each name, for the objects made after the first.
    QHash<QString, CDynInfoBasis*> erste;
};

SMengeKataloge& kataloge()
{
    // The container is never deleted, so the list pointers held by objects are not left dangling
    // by static destruction when the process ends.
    static SMengeKataloge* k = new SMengeKataloge();
    return *k;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("CBasisMengeObject", text);
}

CQString code_text(uint32_t code)
{
    return CQString(QString::number(code));
}

CQString name_in(const CDynInfoBasis* liste, uint32_t code)
{
    // Kinds without a subclass or type list arrive here with null; the empty text makes gib_text
    // leave that part out.
    if (!liste) return CQString();
    return liste->gib_langtext(code_text(code));
}

}  // namespace

bool ist_menge_kundenversion38()
{
    // Asked afresh on every call, whereas the set of lists is fixed by the first object. After a
    // later switch of the version, lists that exist only in the new mode cannot be found.
    return gib_ovmisc_kundenversion() == 38;
}

CDynInfoBasis* CBasisMengeObject::gib_katalog(const CQString& name)
{
    return finde_katalog(&kataloge().liste, name);
}

// Flags and type lists keep their initial values (false and null) here; they follow the key only
// once setze_beschriftungen is called.
CBasisMengeObject::CBasisMengeObject()
{
    if (CVDNmisc* vdn = CVDNmisc::gib_instanz()) fspannungsgruppen = vdn->gib_katalog(EVdnKatalog::Spannungsgruppe);
    initialisiere_kataloge();
}

CBasisMengeObject::CBasisMengeObject(const CBasisMengeObject& other) : CObjekt(other)
{
    kopiere_listen(other);
    fschluessel = other.fschluessel;
    // Unlike operator=, which takes over flags and texts as they stand, this derives them from the
    // key, so the key has to be copied first. With customer version 38 the copy's unused codes
    // become 0 even if the source still holds other values.
    setze_beschriftungen();
}

CBasisMengeObject& CBasisMengeObject::operator=(const CBasisMengeObject& other)
{
    if (this == &other) return *this;
    kopiere_listen(other);
    ftyp1_liste = other.ftyp1_liste;
    ftyp2_liste = other.ftyp2_liste;
    fmit_anzahl = other.fmit_anzahl;
    fmit_anzahl1 = other.fmit_anzahl1;
    fmit_dwert = other.fmit_dwert;
    fmit_typ1 = other.fmit_typ1;
    fmit_typ2 = other.fmit_typ2;
    fmit_subclass = other.fmit_subclass;
    ftext_anzahl = other.ftext_anzahl;
    ftext_anzahl1 = other.ftext_anzahl1;
    ftext_dwert = other.ftext_dwert;
    ftext_einheit = other.ftext_einheit;
    ftext_typ1 = other.ftext_typ1;
    ftitel_typ1 = other.ftitel_typ1;
    ftext_typ2 = other.ftext_typ2;
    ftitel_typ2 = other.ftitel_typ2;
    fschluessel = other.fschluessel;
    return *this;
}

CBasisMengeObject::~CBasisMengeObject() = default;

void CBasisMengeObject::ausgabe(std::ostream&) const {}

// Used by both ways of copying. A list pointer added to the class but not here would stay null in
// a copy-constructed object. Only pointers are copied; the lists themselves remain shared.
void CBasisMengeObject::kopiere_listen(const CBasisMengeObject& o)
{
    fmit_spannungsebene = o.fmit_spannungsebene;
    fspannungsgruppen = o.fspannungsgruppen;
    fklassenliste = o.fklassenliste;
    fObjektklasseHS = o.fObjektklasseHS;
    fObjektklasse11 = o.fObjektklasse11;
    fObjektklasseNS = o.fObjektklasseNS;
    fSpannungsebene = o.fSpannungsebene;
    fUWklasse = o.fUWklasse;
    fUWklasseHS = o.fUWklasseHS;
    fKontruktionUW = o.fKontruktionUW;
    fONSklasse = o.fONSklasse;
    fSelektivstationMS = o.fSelektivstationMS;
    fKontruktionONS = o.fKontruktionONS;
    fIsoliermedium = o.fIsoliermedium;
    fKontruktionTrennschalter = o.fKontruktionTrennschalter;
    fAntriebTrennschalter = o.fAntriebTrennschalter;
    fKabelklasse = o.fKabelklasse;
    fKontruktionTrafo = o.fKontruktionTrafo;
    fFreileitungklasse = o.fFreileitungklasse;
    fKontruktionLeistungsschalter = o.fKontruktionLeistungsschalter;
    fAntriebLeistungsschalter = o.fAntriebLeistungsschalter;
    fFunktionstypWandler = o.fFunktionstypWandler;
    fKontruktionKabel = o.fKontruktionKabel;
    fKontruktionMuffe = o.fKontruktionMuffe;
    fFunktionMuffe = o.fFunktionMuffe;
    fKontruktionEndverschluss = o.fKontruktionEndverschluss;
    fKontruktionFreileitung = o.fKontruktionFreileitung;
    fKontruktionMastschalter = o.fKontruktionMastschalter;
    fSchaedenStoerung = o.fSchaedenStoerung;
}

void CBasisMengeObject::initialisiere_kataloge()
{
    ftext_einheit.clear();
    const bool kv38 = ist_menge_kundenversion38();
    // Only switched on, never off; in the other mode the flag keeps the value it had.
    if (kv38) fmit_spannungsebene = true;

    SMengeKataloge& k = kataloge();
    // Held until the method returns, loading included, so a second thread making an object waits
    // until the lists have been read in.
    std::lock_guard<std::mutex> halte(k.sperre);
    CDynInfoBasisListe* liste = &k.liste;
    const bool neu = !k.angelegt;
    // Never taken back: later objects do not try the catalogue file again, even if it was missing
    // the first time.
    k.angelegt = true;
    // New lists register in the container in this order; lists that are
    // there are looked up (the first of a name wins).
    auto hole = [&](const char* name) -> CDynInfoBasis* {
        if (neu) {
            auto* l = new CDynInfoBasis(liste, CQString(name), 0);
            if (!k.erste.contains(QLatin1String(name))) k.erste.insert(QLatin1String(name), l);
            return l;
        }
        // A name that the first object did not create gives null.
        return k.erste.value(QLatin1String(name), nullptr);
    };
    fklassenliste = hole("Objektklasse");
    fSpannungsebene = hole("Spannungsebene");
    fUWklasse = hole("UWklasse");
    fKontruktionKabel = hole("KontruktionKabel");
    fKontruktionFreileitung = hole("KontruktionFreileitung");
    fSchaedenStoerung = hole("SchaedenStoerung");
    if (kv38) {
        fObjektklasseHS = hole("ObjektklasseHS");
        if (neu) {
            // Made directly rather than through hole, so that the name in erste keeps leading to
            // fklassenliste. Later objects can find this second list of the same name only by
            // walking the container.
            fObjektklasse11 = new CDynInfoBasis(liste, CQString("Objektklasse"), 0);
        } else {
            // The second list of that name, when the process has one.
            CDynInfoBasis* zweite = nullptr;
            bool erste = true;
            for (CDynInfoBasis* l : *liste)
                if (l->gib_name() == CQString("Objektklasse")) {
                    if (!erste) {
                        zweite = l;
                        break;
                    }
                    erste = false;
                }
            // With only one list of that name, as when the first object was made in the other
            // mode, level 11 shares the general class list.
            fObjektklasse11 = zweite ? zweite : fklassenliste;
        }
        fObjektklasseNS = hole("ObjektklasseNS");
        fUWklasseHS = hole("UWklasseHS");
        fSelektivstationMS = hole("SelektivstationMS");
    } else {
        fONSklasse = hole("ONSklasse");
        fKabelklasse = hole("Kabelklasse");
        fFreileitungklasse = hole("Freileitungklasse");
        fKontruktionUW = hole("KontruktionUW");
        fKontruktionONS = hole("KontruktionONS");
        fIsoliermedium = hole("Isoliermedium");
        fKontruktionTrennschalter = hole("KontruktionTrennschalter");
        fAntriebTrennschalter = hole("AntriebTrennschalter");
        fKontruktionTrafo = hole("KontruktionTrafo");
        fKontruktionLeistungsschalter = hole("KontruktionLeistungsschalter");
        fAntriebLeistungsschalter = hole("AntriebLeistungsschalter");
        fFunktionstypWandler = hole("FunktionstypWandler");
        fKontruktionMuffe = hole("KontruktionMuffe");
        fFunktionMuffe = hole("FunktionMuffe");
        fKontruktionEndverschluss = hole("KontruktionEndverschluss");
        fKontruktionMastschalter = hole("KontruktionMastschalter");
    }
    // A missing file or section leaves lists empty.
    if (neu) lade_katalogdatei(liste, CQString(MENGE_KATALOGDATEI));
}

void CBasisMengeObject::setze_beschriftungen()
{
    // Reset comes first because most rules below only switch things on. A class and subclass
    // without a rule of their own end up with no count, no value and no type list.
    ftyp1_liste = nullptr;
    ftyp2_liste = nullptr;
    fmit_anzahl = fmit_anzahl1 = fmit_dwert = false;
    fmit_subclass = fmit_typ1 = true;
    fmit_typ2 = false;
    ftext_anzahl.clear();
    ftext_anzahl1.clear();
    ftext_dwert.clear();
    ftext_einheit.clear();
    ftext_typ1.clear();
    ftitel_typ1.clear();
    ftext_typ2.clear();
    ftitel_typ2.clear();

    auto anzahl = [this] {
        fmit_anzahl = true;
        ftext_anzahl = CQString(tr("Anzahl"));
    };
    // With km the unit replaces %1, so "Länge [%1]" becomes "Länge [km]" before translation of the
    // texts is considered. Otherwise the unit stands in the caption alone and ftext_einheit stays
    // empty.
    auto wert = [this](const char* beschriftung, bool km) {
        fmit_dwert = true;
        if (km) {
            ftext_einheit = CQString(tr("km"));
            ftext_dwert = CQString(tr(beschriftung).arg(ftext_einheit));
        } else {
            ftext_dwert = CQString(tr(beschriftung));
        }
    };
    // Does not touch fmit_typ1, which is already true after the reset; typ2 has to set its flag
    // itself because that one starts false.
    auto typ1 = [this](const char* text, const char* titel, CDynInfoBasis* l) {
        ftext_typ1 = CQString(tr(text));
        ftitel_typ1 = CQString(tr(titel));
        ftyp1_liste = l;
    };
    auto typ2 = [this](const char* text, const char* titel, CDynInfoBasis* l) {
        fmit_typ2 = true;
        ftext_typ2 = CQString(tr(text));
        ftitel_typ2 = CQString(tr(titel));
        ftyp2_liste = l;
    };
    const uint32_t k = fschluessel.fclass;
    const uint32_t u = fschluessel.fsubclass;

    // In this mode class and subclass alone choose the rule. The key is left unchanged, and
    // fmit_subclass and fmit_typ1 stay true.
    if (!ist_menge_kundenversion38()) {
        fklassenliste = gib_katalog(CQString("Objektklasse"));
        const char* konstr = "Konstruktionstyp";
        const char* a_konstr = "Auswahl Konstruktionstyp";
        if ((k == 1 || k == 2) && u == 2) {
            typ1(konstr, a_konstr, fKontruktionLeistungsschalter);
            typ2("Antriebstyp", "Auswahl Antriebstyp", fAntriebLeistungsschalter);
            anzahl();
        } else if ((k == 1 || k == 2) && (u == 3 || u == 4)) {
            typ1("Typ", "Auswahl Typ", fKontruktionTrennschalter);
            typ2("Antriebstyp", "Auswahl Antriebstyp", fAntriebTrennschalter);
            anzahl();
        } else if (k == 1 && u == 1) {
            typ1(konstr, a_konstr, fKontruktionUW);
            anzahl();
            fmit_anzahl1 = true;
            ftext_anzahl1 = CQString(tr("Zahl der Sammelschienen"));
        } else if (k == 1 && (u == 5 || u == 6)) {
            // Type 1 is a voltage here and has no catalogue list, so gib_typ1text gives an empty
            // text and gib_text omits it.
            typ1("US-Nennspannung", fmit_spannungsebene ? "Auswahl Spannungsebene" : "Auswahl Spannungsgruppe",
                 nullptr);
            anzahl();
            wert("Nennleistung [MVA]", false);
        } else if (k == 1 && u == 7) {
            typ1(konstr, a_konstr, fKontruktionTrafo);
            anzahl();
            wert("Nennleistung [MVA]", false);
        } else if (k == 1 && u == 8) {
            typ1("Funktionstyp", "Auswahl Funktionstyp", fFunktionstypWandler);
            anzahl();
        } else if (k == 2 && u == 5) {
            typ1(konstr, a_konstr, fKontruktionTrafo);
            anzahl();
            wert("Nennleistung [KVA]", false);
        } else if (k == 2 && u == 7) {
            typ1(konstr, a_konstr, fKontruktionONS);
            typ2("Isoliermedium", "Auswahl Isoliermedium", fIsoliermedium);
            anzahl();
        } else if (k == 3 && u == 1) {
            // For example class 3, subclass 1: one type, a length in km and no count, so
            // gib_einheit gives km.
            typ1(konstr, a_konstr, fKontruktionKabel);
            wert("Stromkreislänge [%1]", true);
        } else if (k == 3 && u == 2) {
            typ1(konstr, a_konstr, fKontruktionMuffe);
            typ2("Funktionstyp", "Auswahl Funktionstyp", fFunktionMuffe);
            anzahl();
        } else if (k == 3 && u == 3) {
            typ1(konstr, a_konstr, fKontruktionEndverschluss);
            anzahl();
        } else if (k == 4 && u == 1) {
            typ1(konstr, a_konstr, fKontruktionFreileitung);
            anzahl();
            wert("Stromkreislänge [%1]", true);
        } else if (k == 4 && u == 2) {
            typ1(konstr, a_konstr, fKontruktionMastschalter);
            typ2("Antriebstyp", "Auswahl Antriebstyp", fAntriebTrennschalter);
            anzahl();
        }
        return;
    }

    // Customer version 38: voltage levels.
    const int ebene = static_cast<int>(fschluessel.fnetzschluessel.spgruppe);
    // A level other than 10 and 11, an unset one included, takes the HS list and the last block of
    // rules.
    if (ebene == 10)
        fklassenliste = fObjektklasseNS;
    else if (ebene == 11)
        fklassenliste = fObjektklasse11;
    else
        fklassenliste = fObjektklasseHS;
    auto in = [u](std::initializer_list<uint32_t> werte) {
        for (uint32_t w : werte)
            if (w == u) return true;
        return false;
    };
    if (ebene == 10) {
        if (k == 3 || k == 4) {
            fmit_subclass = fmit_typ1 = false;
            wert("Länge [%1]", true);
        }
    } else if (ebene == 11) {
        if (k == 1 && in({6, 9, 11, 15})) {
            anzahl();
        } else if (k == 1 && u == 14) {
            wert("Zevav [A]", false);
        } else if (k == 2) {
            fmit_subclass = fmit_typ1 = false;
            anzahl();
        } else if (k == 3) {
            fmit_subclass = false;
            typ1("Konstruktionstyp", "Auswahl Konstruktionstyp", fKontruktionKabel);
            wert("Länge [%1]", true);
        } else if (k == 4) {
            fmit_subclass = false;
            typ1("Masttyp", "Auswahl Masttyp", fKontruktionFreileitung);
            wert("Länge [%1]", true);
        } else if (k == 5 && in({1, 2, 3, 4, 7})) {
            fmit_typ1 = false;
            anzahl();
        }
    } else {
        fmit_typ1 = false;
        // Class 1 has a count for the subclasses listed and a value for 13 and 14. Others, such as
        // 4, get neither but keep their subclass code.
        if (k == 1 && in({2, 3, 5, 6, 9, 10, 11, 12, 15, 16, 17, 18, 19})) {
            anzahl();
        } else if (k == 1 && (u == 13 || u == 14)) {
            wert("Zevav [A]", false);
        } else if (k == 3 || k == 4) {
            fmit_subclass = false;
            wert("Länge [%1]", true);
        }
    }
    // Clearing unused codes makes keys equal that differ only there, and lets ist_vollstaendig
    // accept them. At level 11, class 3 with subclass 2 and type 1 of 5 becomes subclass 0, type 1
    // still 5. Type 2 is always cleared, since no rule of this mode calls typ2.
    if (!fmit_subclass) fschluessel.fsubclass = 0;
    if (!fmit_typ1) fschluessel.ftyp1 = 0;
    if (!fmit_typ2) fschluessel.ftyp2 = 0;
}

CDynInfoBasis* CBasisMengeObject::gib_unterklassenliste() const
{
    const bool kv38 = ist_menge_kundenversion38();
    switch (fschluessel.fclass) {
    case 1:
        // Level 12 alone has its own list for class 1; the other levels share fUWklasse.
        if (kv38 && static_cast<int>(fschluessel.fnetzschluessel.spgruppe) == 12) return fUWklasseHS;
        return fUWklasse;
    case 2: return kv38 ? nullptr : fONSklasse;
    case 3: return kv38 ? nullptr : fKabelklasse;
    case 4: return kv38 ? nullptr : fFreileitungklasse;
    // Filled only by the version 38 branch of initialisiere_kataloge, so class 5 otherwise gives
    // null.
    case 5: return fSelektivstationMS;
    default: return nullptr;
    }
}

// Reads the list chosen by the last setze_beschriftungen, as the type texts do; the subclass text
// picks its list afresh from the key.
CQString CBasisMengeObject::gib_klassentext() const { return name_in(fklassenliste, fschluessel.fclass); }

CQString CBasisMengeObject::gib_unterklassentext() const
{
    return name_in(gib_unterklassenliste(), fschluessel.fsubclass);
}

CQString CBasisMengeObject::gib_typ1text() const { return name_in(ftyp1_liste, fschluessel.ftyp1); }

CQString CBasisMengeObject::gib_typ2text() const { return name_in(ftyp2_liste, fschluessel.ftyp2); }

CQString CBasisMengeObject::gib_text(const bool& mit_bjahr, const bool& mit_jahr, const bool& mit_evunr)
{
    // Makes the text fit a key changed since the last call. With customer version 38 it can also
    // set codes of this object's own key to 0, which is why the method is not const.
    setze_beschriftungen();
    const CSchluessel& s = fschluessel.fnetzschluessel;
    QString text;
    if (mit_jahr) text += QString::number(s.jahr) + QLatin1Char(' ');
    if (mit_evunr) text += s.evunummer + QLatin1Char(' ');
    text += gib_spannungsgruppe_text(s.spgruppe) + QLatin1Char(' ') + gib_klassentext();
    // An empty name is dropped together with its blank.
    const CQString unter = gib_unterklassentext();
    if (!unter.isEmpty()) text += QLatin1Char(' ') + unter;
    const CQString typ = gib_typ1text();
    if (!typ.isEmpty()) text += QLatin1Char(' ') + typ;
    if (mit_bjahr && fschluessel.fbjahr != NICHT_GESETZT && fschluessel.fbjahr != 0)
        text += QLatin1Char(' ') + QString::number(fschluessel.fbjahr);
    return CQString(text);
}

CQString CBasisMengeObject::gib_einheit() const
{
    // A value takes precedence over a count: class 4, subclass 1 without version 38 has both and
    // gives km, not "Stück".
    return fmit_dwert ? ftext_einheit : CQString(tr("Stück"));
}

void setze_globale_objekte(COVmisc* misc, CVDNmisc* vdn)
{
    // A null argument leaves the installed object in place. This has to run before the first
    // quantity object is made, because the customer version then decides which lists are created
    // and the constructor fetches the voltage groups.
    if (misc) {
        COVmisc::setze_instanz(misc);
        misc->setze_umgebung();
    }
    if (vdn) CVDNmisc::setze_instanz(vdn);
}
