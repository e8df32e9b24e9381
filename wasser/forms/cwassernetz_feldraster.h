// The field slots of the water network pages whose entry fields form a
// grid: the slot fZS_slot belongs to the field of row Z and column S and
// hands that row and column to the page, which stores the field.
#pragma once

#include <QWidget>

// Four rows of six fields: f11_slot to f46_slot.
class CWasserNetz_raster6_widget : public QWidget {
    Q_OBJECT
public:
    ~CWasserNetz_raster6_widget() override;

public slots:
    void f11_slot();
    void f12_slot();
    void f13_slot();
    void f14_slot();
    void f15_slot();
    void f16_slot();
    void f21_slot();
    void f22_slot();
    void f23_slot();
    void f24_slot();
    void f25_slot();
    void f26_slot();
    void f31_slot();
    void f32_slot();
    void f33_slot();
    void f34_slot();
    void f35_slot();
    void f36_slot();
    void f41_slot();
    void f42_slot();
    void f43_slot();
    void f44_slot();
    void f45_slot();
    void f46_slot();

protected:
    explicit CWasserNetz_raster6_widget(QWidget* parent, Qt::WindowFlags fl = Qt::WindowFlags());
    // The field of the row and column has changed its text.
    virtual void feld_geaendert(int zeile, int spalte) = 0;
};

// Seven rows of two fields: f11_slot to f72_slot.
class CWasserNetz_raster2_widget : public QWidget {
    Q_OBJECT
public:
    ~CWasserNetz_raster2_widget() override;

public slots:
    void f11_slot();
    void f12_slot();
    void f21_slot();
    void f22_slot();
    void f31_slot();
    void f32_slot();
    void f41_slot();
    void f42_slot();
    void f51_slot();
    void f52_slot();
    void f61_slot();
    void f62_slot();
    void f71_slot();
    void f72_slot();

protected:
    explicit CWasserNetz_raster2_widget(QWidget* parent, Qt::WindowFlags fl = Qt::WindowFlags());
    // The field of the row and column has changed its text.
    virtual void feld_geaendert(int zeile, int spalte) = 0;
};
