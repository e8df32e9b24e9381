/*
 * Creates, removes, finds and sorts the orders, protection records and voltage dips that a fault
 * holds as lists of raw pointers. The CStoerung methods are thin wrappers around shared templates,
 * so a rule changed in a template changes for the three lists together. The fault owns its
 * entries: creating appends to a list, removing deletes, and the queries hand out borrowed
 * pointers that die with their entry. The one instance of the registered services lives here as
 * well.
 */
#include "zevav/model/stoerung_eintraege.h"

#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"

#include "foundation/steuer/cqfehler.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The list keeps ownership. The returned pointer stays valid while the vector grows, because the
// entries live on the heap.
template <class T>
T* neuer_eintrag(std::vector<T*>& liste, CStoerung* eigentuemer)
{
    liste.push_back(new T(eigentuemer));
    return liste.back();
}

// Out of the list and destroyed; an entry that is not in the list throws and
// changes nothing.
template <class T, class F>
void entferne_eintrag(std::vector<T*>& liste, T* eintrag, const F& loesche, const char* methode, const char* text)
{
    const auto it = std::find(liste.begin(), liste.end(), eintrag);
    if (it == liste.end())
        throw CQFehler(E_PROGRAMMIERFEHLER, CStoerung::klassen_id(), CQString(methode),
                       CQString(QCoreApplication::translate("QObject", text)));
    // Erased before the delete, so the list holds no dangling pointer while the destructor runs.
    liste.erase(it);
    loesche(eintrag);
}

template <class T>
T* nter_eintrag(const std::vector<T*>& liste, int n)
{
    // n counts from 1: in a list of three, 3 gives index 2, while 0 and 4 give nullptr. The sign
    // is tested before the cast, as a negative n would become a huge size_t.
    if (n < 1 || static_cast<size_t>(n) > liste.size()) return nullptr;
    return liste[static_cast<size_t>(n - 1)];
}

template <class T, class K>
std::vector<T*> sortiert(const std::vector<T*>& liste, const std::function<K(const T&)>& schluessel)
{
    std::vector<T*> ergebnis;
    for (T* t : liste)
        if (t) ergebnis.push_back(t);
    // Equal keys keep their list order: numbers 3, 1, 3 become 1, 3, 3 with the first 3 still
    // ahead of the second. Without a key function the list order stays.
    if (schluessel)
        std::stable_sort(ergebnis.begin(), ergebnis.end(),
                         [&](const T* a, const T* b) { return schluessel(*a) < schluessel(*b); });
    return ergebnis;
}

}  // namespace

SStoerungEintragDienste& gib_stoerung_eintrag_dienste()
{
    static SStoerungEintragDienste dienste;
    return dienste;
}

CAuftrag* CStoerung::neuer_auftrag() { return neuer_eintrag(fauftraege, this); }

CSchutz* CStoerung::neuer_schutz() { return neuer_eintrag(fschutz, this); }

CSpannungseinbruch* CStoerung::neuer_spgeinbruch() { return neuer_eintrag(fspannungseinbrueche, this); }

void CStoerung::entferne_auftrag(CAuftrag* auftrag)
{
    entferne_eintrag(fauftraege, auftrag, [](CAuftrag* a) { delete a; }, "entferne_auftrag",
                     "Auftrag ist nicht in Liste enthalten");
}

void CStoerung::entferne_schutz(CSchutz* schutz)
{
    entferne_eintrag(fschutz, schutz, [](CSchutz* s) { delete s; }, "entferne_schutz",
                     "Schutz ist nicht in Liste enthalten");
}

void CStoerung::entferne_spgeinbruch(CSpannungseinbruch* einbruch)
{
    entferne_eintrag(fspannungseinbrueche, einbruch, [](CSpannungseinbruch* s) { delete s; },
                     "entferne_spgeinbruch", "Spannungseinbruch ist nicht in Liste enthalten");
}

CAuftrag* CStoerung::gib_auftrag(int n) const { return nter_eintrag(fauftraege, n); }
CSchutz* CStoerung::gib_schutz(int n) const { return nter_eintrag(fschutz, n); }
CSpannungseinbruch* CStoerung::gib_spgeinbruch(int n) const { return nter_eintrag(fspannungseinbrueche, n); }

std::vector<CAuftrag*> CStoerung::gib_auftraege_sortiert() const
{
    // The std::function is spelled out so that K can be deduced; a bare member pointer or a lambda
    // would not match the parameter.
    return sortiert(fauftraege, std::function<int(const CAuftrag&)>(&CAuftrag::gib_nummer));
}

std::vector<CSchutz*> CStoerung::gib_schutz_sortiert() const
{
    return sortiert(fschutz, std::function<int(const CSchutz&)>(&CSchutz::gib_nummer));
}

std::vector<CSpannungseinbruch*> CStoerung::gib_spgeinbrueche_sortiert() const
{
    // An invalid time sorts before every valid one (CZeitVDN's order).
    return sortiert(fspannungseinbrueche, std::function<CZeitVDN(const CSpannungseinbruch&)>(
                                              &CSpannungseinbruch::gib_beginn));
}

bool CStoerung::hat_freigegebenen_auftrag() const
{
    for (const CAuftrag* a : fauftraege)
        if (a && a->ist_abgeschlossen()) return true;
    return false;
}

std::set<CQString> CStoerung::gib_auftragsnummern() const
{
    std::set<CQString> nummern;
    const SStoerungEintragDienste& dienste = gib_stoerung_eintrag_dienste();
    // A fault that passes neither test gets an empty set, whatever orders it has.
    if (!pruefe_anlass_kategorie() && !ist_anlass_90()) return nummern;
    nummern.insert(CQString(QString(QLatin1String(""))));
    // Customer notifications (kind "3") are no switching orders.
    for (const CAuftrag* a : fauftraege)
        if (a && a->gib_art() != QLatin1String("3") && a->gib_nummer() != 99999999)
            nummern.insert(CQString(QString::number(a->gib_nummer())));
    return nummern;
}
