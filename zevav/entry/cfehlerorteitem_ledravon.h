// Customer item of customer version 33: up to four station/bay pairs of a
// fault location, picked from the customer table through
// CLEDRAVON_FUNKTIONEN; a picked bay also goes into the fault's switching and
// protection time entry of its row.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "foundation/widgets/cwidget.h"

#include <array>

class CComboBox;
class CStoerung;
class QFrame;
class QLabel;

class CFehlerorteItem_ledravon : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_ledravon(QWidget* eltern);
    ~CFehlerorteItem_ledravon() override;

    QWidget* gib_widget() override { return this; }
    // Shows the record; writes nothing into it.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    // Kept, not shown: the standard item shows the number.
    void setze_nummer(int anr) override { fnummer = anr; }
    void setze_bearbeitbar(bool abearbeitbar) override { setze_aktiv(abearbeitbar); }
    // False (or a write-protected fault): the boxes are off and the slots
    // write nothing.
    virtual void setze_aktiv(bool aaktiv);

    int gib_nummer() const { return fnummer; }
    // Rows 1 to 4.
    CComboBox* gib_stationsbox(int azeile) const { return fstationen.at(static_cast<size_t>(azeile - 1)); }
    CComboBox* gib_feldbox(int azeile) const { return ffelder.at(static_cast<size_t>(azeile - 1)); }

    // The form, by object name.
    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QLabel* LUW1 = nullptr;
    QLabel* LUA2 = nullptr;
    QLabel* LUA3 = nullptr;
    QLabel* LUA3_2 = nullptr;
    CComboBox* cUABox1 = nullptr;
    CComboBox* cUABox2 = nullptr;
    CComboBox* cUABox3 = nullptr;
    CComboBox* cUABox4 = nullptr;
    QLabel* LFeld1 = nullptr;
    QLabel* LFeld2 = nullptr;
    QLabel* LFeld3 = nullptr;
    QLabel* LFeld4 = nullptr;
    CComboBox* cFeldBox1 = nullptr;
    CComboBox* cFeldBox2 = nullptr;
    CComboBox* cFeldBox3 = nullptr;
    CComboBox* cFeldBox4 = nullptr;

signals:
    void entferne_item_signal(CFehlerorteItem_ledravon* aitem);
    void wert_geandert_signal();

public slots:
    virtual void UA1Slot(int aindex);
    virtual void UA2Slot(int aindex);
    virtual void UA3Slot(int aindex);
    virtual void UA4Slot(int aindex);
    virtual void Feld1Slot(int aindex);
    virtual void Feld2Slot(int aindex);
    virtual void Feld3Slot(int aindex);
    virtual void Feld4Slot(int aindex);

private:
    void station_gewaehlt(int azeile);
    void feld_gewaehlt(int azeile);
    bool darf_schreiben() const;
    CQString gib_station(int azeile) const;
    CQString gib_feld(int azeile) const;
    void setze_station(int azeile, const CQString& atext);
    void setze_feld(int azeile, const CQString& atext);

    CVDNFehlerort* ffehlerort = nullptr;
    CStoerung* fstoerung = nullptr;
    int fnummer = 0;
    bool faktiv = true;
    std::array<CComboBox*, 4> fstationen{};
    std::array<CComboBox*, 4> ffelder{};
};

// Registers the Ledravon item.
void registriere_fehlerortitems_ledravon();
