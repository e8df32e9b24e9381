// Quantities by construction year: the cohorts of a simulation object.
// The yearly cycle walks every object's cohorts each year, so they sit in
// one sorted vector instead of the nodes of a map; the interface is the
// map's part the engine and the result views use (ascending iteration,
// find, operator[], try_emplace). Inserting invalidates iterators.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class CBaujahrMengen {
public:
    using key_type = int32_t;
    using mapped_type = double;
    using value_type = std::pair<int32_t, double>;
    using container_type = std::vector<value_type>;
    using iterator = container_type::iterator;
    using const_iterator = container_type::const_iterator;
    using size_type = container_type::size_type;

    CBaujahrMengen() = default;
    // As a map built from the same pairs: the first of equal years holds.
    CBaujahrMengen(std::initializer_list<value_type> werte)
    {
        fwerte.reserve(werte.size());
        for (const value_type& w : werte) try_emplace(w.first, w.second);
    }
    CBaujahrMengen(const std::map<int32_t, double>& werte) : fwerte(werte.begin(), werte.end()) {}

    iterator begin() { return fwerte.begin(); }
    iterator end() { return fwerte.end(); }
    const_iterator begin() const { return fwerte.begin(); }
    const_iterator end() const { return fwerte.end(); }
    size_type size() const { return fwerte.size(); }
    bool empty() const { return fwerte.empty(); }
    void clear() { fwerte.clear(); }
    void reserve(size_type n) { fwerte.reserve(n); }

    iterator lower_bound(int32_t baujahr)
    {
        return std::lower_bound(fwerte.begin(), fwerte.end(), baujahr,
                                [](const value_type& w, int32_t j) { return w.first < j; });
    }
    const_iterator lower_bound(int32_t baujahr) const
    {
        return std::lower_bound(fwerte.begin(), fwerte.end(), baujahr,
                                [](const value_type& w, int32_t j) { return w.first < j; });
    }
    iterator find(int32_t baujahr)
    {
        const iterator it = lower_bound(baujahr);
        return it != fwerte.end() && it->first == baujahr ? it : fwerte.end();
    }
    const_iterator find(int32_t baujahr) const
    {
        const const_iterator it = lower_bound(baujahr);
        return it != fwerte.end() && it->first == baujahr ? it : fwerte.end();
    }
    size_type count(int32_t baujahr) const { return find(baujahr) != fwerte.end() ? 1 : 0; }

    // The entry of the year, made with the given quantity when missing. A
    // year past the last (the cycle's new cohort) is appended.
    std::pair<iterator, bool> try_emplace(int32_t baujahr, double menge)
    {
        if (fwerte.empty() || fwerte.back().first < baujahr) {
            fwerte.emplace_back(baujahr, menge);
            return {fwerte.end() - 1, true};
        }
        const iterator it = lower_bound(baujahr);
        if (it != fwerte.end() && it->first == baujahr) return {it, false};
        return {fwerte.emplace(it, baujahr, menge), true};
    }
    double& operator[](int32_t baujahr) { return try_emplace(baujahr, 0.0).first->second; }

    bool operator==(const CBaujahrMengen& m) const { return fwerte == m.fwerte; }
    bool operator!=(const CBaujahrMengen& m) const { return fwerte != m.fwerte; }

private:
    container_type fwerte;  // ascending by construction year, each year once
};
