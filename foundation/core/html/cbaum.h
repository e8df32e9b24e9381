// Page tree: CBlatt<T> is one node (owning its value), CBaum<T> the tree
// that holds and owns all its nodes.
#pragma once

#include "foundation/steuer/cobjekt.h"

#include <iosfwd>
#include <vector>

KlassenId gib_cblatt_record(); // "CBlatt"
KlassenId gib_cbaum_record();  // "CBaum"
// Raises the programming error for an insertion without a parent into a
// tree that already has a root.
[[noreturn]] void melde_fehlenden_vater();

template <class T> class CBaum;

template <class T>
class CBlatt : public CObjekt {
public:
    ORV_KLASSE_INLINE(CObjekt, gib_cblatt_record())

    // The node holds a copy of seite; no parent, child or sibling yet.
    CBlatt(const T& seite, CBaum<T>* baum_) : baum(baum_), wert(new T(seite)) {}
    CBlatt(const CBlatt&) = delete;
    CBlatt& operator=(const CBlatt&) = delete;
    // Deletes the value only; children and siblings are not touched.
    ~CBlatt() override { delete wert; }

    void ausgabe(std::ostream&) const override {}

    CBaum<T>* baum;                 // not owned
    CBlatt* vater = nullptr;
    CBlatt* erstes_kind = nullptr;
    CBlatt* naechstes = nullptr;
    T* wert;                        // owned
};

template <class T>
class CBaum : public CObjekt {
public:
    ORV_KLASSE_INLINE(CObjekt, gib_cbaum_record())

    CBaum() = default;
    CBaum(const CBaum&) = delete;
    CBaum& operator=(const CBaum&) = delete;
    // Deletes all nodes of the tree.
    ~CBaum() override
    {
        for (CBlatt<T>* knoten : fknoten) delete knoten;
    }

    void ausgabe(std::ostream&) const override {}

    // Adds a node holding a copy of seite as the last child of vater. With a
    // null vater the node becomes the root of an empty tree (a tree that has
    // a root raises a programming error). Returns the new node.
    static CBlatt<T>* fuege_blatt_ein(CBaum<T>& baum, CBlatt<T>* vater, const T& seite)
    {
        if (!vater && !baum.fknoten.empty()) melde_fehlenden_vater();
        CBlatt<T>* knoten = new CBlatt<T>(seite, &baum);
        baum.fknoten.push_back(knoten);
        knoten->vater = vater;
        if (vater) {
            if (!vater->erstes_kind) {
                vater->erstes_kind = knoten;
            } else {
                CBlatt<T>* letztes = vater->erstes_kind;
                while (letztes->naechstes) letztes = letztes->naechstes;
                letztes->naechstes = knoten;
            }
        }
        return knoten;
    }

    // Child number n (0 = first) or null.
    static CBlatt<T>* gib_kind(const CBlatt<T>* knoten, int n)
    {
        if (!knoten || n < 0) return nullptr;
        CBlatt<T>* kind = knoten->erstes_kind;
        while (kind && n > 0) {
            kind = kind->naechstes;
            --n;
        }
        return kind;
    }
    static CBlatt<T>* gib_vater(const CBlatt<T>* knoten) { return knoten ? knoten->vater : nullptr; }
    static CBlatt<T>* gib_naechstes(const CBlatt<T>* knoten) { return knoten ? knoten->naechstes : nullptr; }
    // Null for an empty tree, else the topmost ancestor of the first node.
    static CBlatt<T>* gib_wurzel(const CBaum<T>& baum)
    {
        if (baum.fknoten.empty()) return nullptr;
        CBlatt<T>* knoten = baum.fknoten.front();
        while (knoten->vater) knoten = knoten->vater;
        return knoten;
    }
    static T* gib_seite_von(const CBlatt<T>* knoten) { return knoten ? knoten->wert : nullptr; }

    // All nodes in the order they were added.
    const std::vector<CBlatt<T>*>& gib_knoten() const { return fknoten; }

private:
    std::vector<CBlatt<T>*> fknoten;
};
