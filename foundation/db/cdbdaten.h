// Values of one record laid out by a table description: one typed value per
// column of each kind, at the column's position in the table's list of that
// kind. Long-text columns (x) have no value here. A kind's list holds only
// the positions up to the last one set: the positions behind it read as
// their kind's default, which is also the fallback. Texts and times, large
// per value, keep only the positions set while they are few (most loaded
// records set a handful of a table's many), by position up to the last
// one set once they are more.
#pragma once

#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>


// The values of one kind of a record: a sorted list of the positions set
// while there are few, the values by position once there are more.
template <class T>
class CDBSpaltenwerte {
public:
    static constexpr size_t kWenige = 8;

    const T* finde(int pos) const
    {
        if (pos < 0)
            return nullptr;
        const size_t p = static_cast<size_t>(pos);
        if (!fdicht.empty() || fwenige.empty())
            return p < fdicht.size() ? &fdicht[p] : nullptr;
        const auto it = untergrenze(p);
        return it != fwenige.end() && it->first == p ? &it->second : nullptr;
    }

    // Sets the value at pos of a kind with `anzahl` columns; the positions
    // not set read as absent.
    void setze(int pos, size_t anzahl, const T& wert, const T& vorgabe)
    {
        if (pos < 0 || static_cast<size_t>(pos) >= anzahl)
            return;
        const size_t p = static_cast<size_t>(pos);
        if (fdicht.empty()) {
            if (fwenige.capacity() == 0)
                fwenige.reserve(std::min(kWenige, anzahl));
            auto it = untergrenze(p);
            if (it != fwenige.end() && it->first == p) {
                it->second = wert;
                return;
            }
            if (fwenige.size() < kWenige) {
                fwenige.insert(it, std::pair<size_t, T>(p, wert));
                return;
            }
            // Many: by position from now on.
            fdicht.resize(std::max(p, fwenige.back().first) + 1, vorgabe);
            for (auto& eintrag : fwenige)
                fdicht[eintrag.first] = std::move(eintrag.second);
            std::vector<std::pair<size_t, T>>().swap(fwenige);
        }
        if (p >= fdicht.size())
            fdicht.resize(p + 1, vorgabe);
        fdicht[p] = wert;
    }

    void leere()
    {
        fwenige.clear();
        fdicht.clear();
    }

private:
    typename std::vector<std::pair<size_t, T>>::const_iterator untergrenze(size_t p) const
    {
        return std::lower_bound(fwenige.begin(), fwenige.end(), p,
                                [](const std::pair<size_t, T>& eintrag, size_t q) { return eintrag.first < q; });
    }
    typename std::vector<std::pair<size_t, T>>::iterator untergrenze(size_t p)
    {
        return std::lower_bound(fwenige.begin(), fwenige.end(), p,
                                [](const std::pair<size_t, T>& eintrag, size_t q) { return eintrag.first < q; });
    }

    std::vector<std::pair<size_t, T>> fwenige;
    std::vector<T> fdicht;
};

class CDBDaten : public CObjekt {
public:
    ORV_KLASSE

    // The description is not owned and must outlive the record.
    explicit CDBDaten(const CDBTabelle* tabelle);
    CDBDaten(const CDBDaten& andere);
    CDBDaten& operator=(const CDBDaten& andere);
    ~CDBDaten() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Empties all value lists, then one default per column of each kind:
    // false, 99999999.0, empty list, empty text, 99999999, 99999999, empty
    // date.
    void initialisiere();

    const CDBTabelle* gib_tabelle() const { return ftabelle; }

    // Setters do nothing for a column that is not in their kind's list.
    void setze_bool(unsigned int spalte, bool wert);
    // true exactly for "Ja" and "1".
    void setze_bool_text(unsigned int spalte, const QString& text);
    void setze_double(unsigned int spalte, double wert);
    void setze_stringlist(unsigned int spalte, const QStringList& liste);
    void setze_string(unsigned int spalte, const CQString& text);
    void setze_enum(unsigned int spalte, unsigned int wert);
    void setze_int(unsigned int spalte, int wert);
    void setze_zeit(unsigned int spalte, const CZeitVDN& zeit);

    // Getters give the fallback of their kind for a column outside its list.
    bool gib_bool(unsigned int spalte) const
    {
        const int p = position(ftabelle, &CDBTabelle::fids_bool, spalte);
        return p >= 0 && static_cast<size_t>(p) < fbools.size() ? fbools[static_cast<size_t>(p)] : false;
    }
    // Without roh, 99999999.0 (also the fallback) reads as 0.0.
    double gib_double(unsigned int spalte, bool roh = false) const
    {
        const int p = position(ftabelle, &CDBTabelle::fids_double, spalte);
        const double wert =
            p >= 0 && static_cast<size_t>(p) < fdoubles.size() ? fdoubles[static_cast<size_t>(p)] : 99999999.0;
        return !roh && wert == 99999999.0 ? 0.0 : wert;
    }
    QStringList gib_stringlist(unsigned int spalte) const;
    CQString gib_string(unsigned int spalte) const
    {
        const QString* wert = fstrings.finde(position(ftabelle, &CDBTabelle::fids_string, spalte));
        return wert ? CQString(*wert) : CQString();
    }
    unsigned int gib_enum(unsigned int spalte) const;
    // Without roh, 99999999 (also the fallback) reads as 0.
    int gib_int(unsigned int spalte, bool roh = false) const
    {
        const int p = position(ftabelle, &CDBTabelle::fids_int, spalte);
        const int wert = p >= 0 && static_cast<size_t>(p) < fints.size() ? fints[static_cast<size_t>(p)] : 99999999;
        return !roh && wert == 99999999 ? 0 : wert;
    }
    CZeitVDN gib_zeit(unsigned int spalte) const;

private:
    // Position of the column in the kind's list of the table, -1 without table.
    static int position(const CDBTabelle* tabelle, const std::vector<unsigned int> CDBTabelle::*liste,
                        unsigned int spalte)
    {
        return tabelle ? tabelle->gib_position_in(tabelle->*liste, spalte) : -1;
    }

    const CDBTabelle* ftabelle = nullptr;
    std::vector<bool> fbools;
    std::vector<double> fdoubles;
    std::vector<QStringList> fstringlisten;
    CDBSpaltenwerte<QString> fstrings;
    std::vector<unsigned int> fenums;
    std::vector<int32_t> fints;
    CDBSpaltenwerte<CZeitVDN> fzeiten;
};
