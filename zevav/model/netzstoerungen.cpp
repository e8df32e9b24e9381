// The faults of a network: walks of the process-wide fault lists by the
// faults' network links.
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <exception>
#include <optional>
#include <set>

namespace {

ORV_RECORD_FUNKTION(ggdatensatz_klasse, "CGGDatensatz")

bool passt_ursache(const CStoerung& st, int32_t ursache)
{
    // The two special values are tested first; any other value must equal the fault's cause
    // exactly.
    if (ursache == CGGDatensatzBasis::ALLE_URSACHEN) return true;
    if (ursache == CGGDatensatzBasis::URSACHE_KATEGORIE) return st.pruefe_anlass_kategorie();
    return st.gib_anlass() == ursache;
}

bool passt_ursache(const CSt_base& st, int32_t ursache)
{
    if (ursache == CGGDatensatzBasis::ALLE_URSACHEN) return true;
    // Base faults decide the category with a different method than full faults, so the same filter
    // value need not select matching entries from both lists.
    if (ursache == CGGDatensatzBasis::URSACHE_KATEGORIE) return st.ist_basis_anlass_kategorie();
    return st.gib_anlass() == ursache;
}

// The entries of the list whose network passes gehoert and whose cause
// passes the filter. An error of the program is reported and ends the walk;
// with a method name any other exception is logged and ends it too.
template <class T, class Gehoert>
std::vector<T*> sammle(const std::vector<T*>& liste, Gehoert gehoert, int32_t ursache, const char* methode = nullptr)
{
    // Lives outside the try block: after a reported or logged error the entries found so far are
    // still returned, and the caller cannot tell that the list is incomplete.
    std::vector<T*> ergebnis;
    try {
        for (size_t i = 0; i < liste.size(); ++i) {
            T* st = liste[i];
            // The network test comes first, so the cause is examined only for faults of the wanted
            // network. The result holds the list's own pointers and no copies.
            if (st && gehoert(st->gib_netz_adresse()) && passt_ursache(*st, ursache)) ergebnis.push_back(st);
        }
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
    } catch (const std::exception& e) {
        // Callers that pass no method name receive such exceptions themselves.
        if (!methode) throw;
        const QString text =
            QCoreApplication::translate("QObject", "Catch exception in CGGDatensatz::gib_stoerungen : %1");
        protokolliere_meldung(E_EINGABEFEHLER, ggdatensatz_klasse(), CQString(methode),
                              CQString(text.arg(QString::fromLocal8Bit(e.what()))));
    }
    return ergebnis;
}

// This record or one of its virtual networks in the network list. The
// virtual networks of the list are gathered only when a fault of a virtual
// network of this record is met: most faults are of other networks.
class CNetzMitVirtuellen {
public:
    // Keeps only the address of the record, which must outlive this object.
    explicit CNetzMitVirtuellen(const CGGDatensatz* netz) : fnetz(netz) {}
    bool operator()(const CGGDatensatzBasis* netz) const
    {
        if (!netz) return false;
        if (netz == fnetz) return true;
        if (!fnetz) return false;
        const auto* virtuell = dynamic_cast<const CGGDatensatzVirtuell*>(netz);
        // A virtual network counts only if its mother is this record and, as tested below, it is
        // also among the listed virtual networks. The cheap mother test comes first and spares the
        // gathering for foreign networks.
        if (!virtuell || virtuell->gib_mutternetz().get() != fnetz) return false;
        // An empty optional means not gathered yet, while a filled one may hold an empty set. The
        // gathering thus happens at most once per object, even if it finds nothing.
        if (!fvirtuelle) {
            fvirtuelle.emplace();
            for (const auto& v : CGGDatensatz::gib_virtuelle_netze(fnetz)) fvirtuelle->insert(v.get());
        }
        return fvirtuelle->count(virtuell) > 0;
    }

private:
    const CGGDatensatz* fnetz;
    // Mutable because the call operator is const. The set is a snapshot from its first use, so
    // create a new object for each query, or networks added later are missed.
    mutable std::optional<std::set<const CGGDatensatzVirtuell*>> fvirtuelle;
};

bool zaehlt_unterbrechung(const CStoerung& st)
{
    const int code = st.gib_unterbrechung();
    // Faults of schema A networks count whatever their code. For the others, code 1 counts, and so
    // does a code that was not set; any other code excludes the fault.
    return st.ist_netz_schema_a() || code == 1 || code == CSt_base::NICHT_GESETZT;
}

}  // namespace

// ---- any record ----

std::vector<CStoerung*> CGGDatensatzBasis::gib_stoerungen(int32_t ursache) const
{
    // A plain record takes only faults linked directly to it; CGGDatensatz has its own version
    // that adds those of its virtual networks.
    return gib_eigene_stoerungen(ursache);
}

std::vector<CStoerung*> CGGDatensatzBasis::gib_eigene_stoerungen(int32_t ursache) const
{
    // Networks are compared by address, so a copy of this record would find no faults.
    return sammle(gib_alle_stoerungen(), [this](const CGGDatensatzBasis* netz) { return netz == this; }, ursache);
}

std::vector<CSt_base*> CGGDatensatzBasis::gib_eigene_basisstoerungen(int32_t ursache) const
{
    return sammle(gib_alle_stoerungsbasen(), [this](const CGGDatensatzBasis* netz) { return netz == this; }, ursache);
}

std::vector<CStoerung*> CGGDatensatzBasis::gib_stoerungen_mit_unterbrechung() const
{
    std::vector<CStoerung*> ergebnis;
    // Starts from the directly linked faults, so those of virtual networks are left out even when
    // the record is a full network.
    for (CStoerung* st : gib_eigene_stoerungen(ALLE_URSACHEN))
        if (zaehlt_unterbrechung(*st)) ergebnis.push_back(st);
    return ergebnis;
}

bool CGGDatensatzBasis::hat_stoerung_mit_unterbrechung() const
{
    // Walks the list itself to stop at the first hit instead of gathering all faults. It applies
    // the same conditions as gib_stoerungen_mit_unterbrechung, so change both together.
    for (const CStoerung* st : gib_alle_stoerungen())
        if (st && st->gib_netz().get() == this && zaehlt_unterbrechung(*st)) return true;
    return false;
}

CStoerung* CGGDatensatzBasis::finde_stoerung(const CQString& nummer, const CStoerung* ausser) const
{
    // As the first of gib_stoerungen(ALLE_URSACHEN) with the number, without
    // gathering the network's faults: the number is looked up first.
    const auto* voll = dynamic_cast<const CGGDatensatz*>(this);
    // Declared outside the lambda, which captures it by reference, so that the gathered virtual
    // networks are kept from one tested fault to the next. It is filled only for a full network,
    // and the lambda checks voll before using it.
    std::optional<CNetzMitVirtuellen> mit_virtuellen;
    if (voll) mit_virtuellen.emplace(voll);
    return finde_in_liste_mit_nummer(nummer, ausser, [&](const CStoerung& st) {
        const CGGDatensatzBasis* netz = st.gib_netz_adresse();
        return voll ? (*mit_virtuellen)(netz) : netz == this;
    });
}

// ---- full network ----

std::vector<CStoerung*> CGGDatensatz::gib_stoerungen(int32_t ursache) const
{
    // Passing the method name means that standard exceptions are logged here and end in a shorter
    // list instead of reaching the caller.
    return sammle(gib_alle_stoerungen(), CNetzMitVirtuellen(this), ursache, "gib_stoerungen");
}

std::vector<CSt_base*> CGGDatensatz::gib_basisstoerungen(int32_t ursache) const
{
    return sammle(gib_alle_stoerungsbasen(), CNetzMitVirtuellen(this), ursache, "gib_basstoerungen");
}

std::vector<CStoerung*> CGGDatensatz::gib_direkte_stoerungen() const
{
    // Unlike gib_stoerungen, this leaves out the faults of virtual networks and lets exceptions
    // other than the program's own pass through.
    return sammle(
        gib_alle_stoerungen(),
        [this](const CGGDatensatzBasis* netz) { return netz && dynamic_cast<const CGGDatensatz*>(netz) == this; },
        ALLE_URSACHEN);
}

bool CGGDatensatz::hat_oeffentliche_vu() const
{
    // One fault for which hat_keine_stufe_lv_oder_wv is false is enough; faults of the virtual
    // networks are included.
    for (const CStoerung* st : gib_stoerungen(ALLE_URSACHEN))
        if (st && !st->hat_keine_stufe_lv_oder_wv()) return true;
    return false;
}

std::vector<CStoerung*> CGGDatensatz::gib_stoerungen_nach_erfassungsmodus(bool schema_b) const
{
    std::vector<CStoerung*> ergebnis;
    for (CStoerung* st : gib_stoerungen(ALLE_URSACHEN)) {
        const int modus = st->gib_erfassungsmodus();
        // Modes 1 and 3 belong to schema B and all others to the opposite side, so calls with true
        // and false split the faults without overlap: mode 2 appears only with false.
        if ((modus == 1 || modus == 3) == schema_b) ergebnis.push_back(st);
    }
    return ergebnis;
}

bool CGGDatensatz::hat_kategorie_anlass(bool aktualisieren)
{
    // Without aktualisieren the stored answer is returned as it is, so it reflects the last
    // refresh and not faults changed since.
    if (!aktualisieren) return fhat_kategorie_anlass;
    fhat_kategorie_anlass = false;
    // The choice depends on the process-wide base list, not on this network. If that list has
    // entries but none for this network, the answer is false and the full faults are not
    // consulted.
    if (!gib_alle_stoerungsbasen().empty()) {
        for (const CSt_base* st : gib_basisstoerungen(ALLE_URSACHEN))
            if (st->ist_basis_anlass_kategorie()) return fhat_kategorie_anlass = true;
    } else {
        for (const CStoerung* st : gib_stoerungen(ALLE_URSACHEN))
            if (st->ist_basis_anlass_kategorie()) return fhat_kategorie_anlass = true;
    }
    return fhat_kategorie_anlass;
}
