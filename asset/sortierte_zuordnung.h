// A map kept as one sorted vector: the simulation's yearly cycle walks the
// run order and every object's cohorts each year, and a walk over
// contiguous pairs costs a fraction of one over a map's nodes. The
// interface is the map's part the engine and the result views use
// (ascending iteration, find, operator[], try_emplace, emplace). A key
// past the last is appended; inserting elsewhere moves the later pairs and
// invalidates iterators.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

template <class K, class V>
class CSortierteZuordnung {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using container_type = std::vector<value_type>;
    using iterator = typename container_type::iterator;
    using const_iterator = typename container_type::const_iterator;
    using size_type = typename container_type::size_type;

    CSortierteZuordnung() = default;
    // As a map built from the same pairs: the first of equal keys holds.
    CSortierteZuordnung(std::initializer_list<value_type> werte)
    {
        fwerte.reserve(werte.size());
        for (const value_type& w : werte) try_emplace(w.first, w.second);
    }
    CSortierteZuordnung(const std::map<K, V>& werte) : fwerte(werte.begin(), werte.end()) {}

    // From pairs sorted by key (stable_sort keeps equal keys in their
    // order); the first of equal keys holds, as with emplace one by one.
    static CSortierteZuordnung aus_sortierten(container_type werte)
    {
        CSortierteZuordnung z;
        z.fwerte = std::move(werte);
        z.fwerte.erase(std::unique(z.fwerte.begin(), z.fwerte.end(),
                                   [](const value_type& a, const value_type& b) { return a.first == b.first; }),
                       z.fwerte.end());
        return z;
    }

    iterator begin() { return fwerte.begin(); }
    iterator end() { return fwerte.end(); }
    const_iterator begin() const { return fwerte.begin(); }
    const_iterator end() const { return fwerte.end(); }
    size_type size() const { return fwerte.size(); }
    bool empty() const { return fwerte.empty(); }
    void clear() { fwerte.clear(); }
    void reserve(size_type n) { fwerte.reserve(n); }

    iterator lower_bound(const K& schluessel)
    {
        return std::lower_bound(fwerte.begin(), fwerte.end(), schluessel,
                                [](const value_type& w, const K& k) { return w.first < k; });
    }
    const_iterator lower_bound(const K& schluessel) const
    {
        return std::lower_bound(fwerte.begin(), fwerte.end(), schluessel,
                                [](const value_type& w, const K& k) { return w.first < k; });
    }
    iterator find(const K& schluessel)
    {
        const iterator it = lower_bound(schluessel);
        return it != fwerte.end() && it->first == schluessel ? it : fwerte.end();
    }
    const_iterator find(const K& schluessel) const
    {
        const const_iterator it = lower_bound(schluessel);
        return it != fwerte.end() && it->first == schluessel ? it : fwerte.end();
    }
    size_type count(const K& schluessel) const { return find(schluessel) != fwerte.end() ? 1 : 0; }

    // The entry of the key, made with the given value when missing.
    std::pair<iterator, bool> try_emplace(const K& schluessel, const V& wert)
    {
        if (fwerte.empty() || fwerte.back().first < schluessel) {
            fwerte.emplace_back(schluessel, wert);
            return {fwerte.end() - 1, true};
        }
        const iterator it = lower_bound(schluessel);
        if (it != fwerte.end() && it->first == schluessel) return {it, false};
        return {fwerte.emplace(it, schluessel, wert), true};
    }
    std::pair<iterator, bool> emplace(const K& schluessel, const V& wert) { return try_emplace(schluessel, wert); }
    V& operator[](const K& schluessel) { return try_emplace(schluessel, V{}).first->second; }

    bool operator==(const CSortierteZuordnung& z) const { return fwerte == z.fwerte; }
    bool operator!=(const CSortierteZuordnung& z) const { return fwerte != z.fwerte; }

private:
    container_type fwerte;  // ascending by key, each key once
};

// Quantities by construction year: the cohorts of a simulation object.
using CBaujahrMengen = CSortierteZuordnung<int32_t, double>;
