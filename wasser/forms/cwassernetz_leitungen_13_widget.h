// A pipe-inventory page of the W 402 (B) scheme: ten material tabs of
// feeder and transport lines (variant 1) or of main and supply lines
// (variant 2) of a water network.
#pragma once

#include "wasser/forms/wassernetz_leitungen_form.h"

#include <QWidget>

#include <array>

class CWasserNetz;
class CWasserNetz_leitungenbasis_13_widget;

class CWasserNetz_leitungen_13_widget : public QWidget, public Ui_wassernetz_leitungen {
    Q_OBJECT
public:
    CWasserNetz_leitungen_13_widget(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                                    Qt::WindowFlags f = Qt::WindowFlags());
    ~CWasserNetz_leitungen_13_widget() override;

    // Binds the page to the network (not owned): variant 2 main and supply
    // lines, every other feeder lines. The ten grids are built at the first
    // call and bound again at every later one.
    void setze_netz(CWasserNetz& netz, int variante);
    void blockiere_signale(bool blockieren);

    CWasserNetz* gib_netz() const { return fnetz; }
    CWasserNetz_leitungenbasis_13_widget* gib_grid(int index) const;

public slots:
    void tab_geandert_slot(int index);

private:
    bool fsignale_blockiert = false;
    CWasserNetz* fnetz = nullptr;
    std::array<CWasserNetz_leitungenbasis_13_widget*, 10> fgrids{};
};
