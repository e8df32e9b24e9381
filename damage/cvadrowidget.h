// Customer extension page of a cable damage: who reported it and when,
// cable length, fault distance, and when and how the cable was renovated.
#pragma once

#include <QWidget>

#include <memory>

class CSchaden;
class QDoubleValidator;
namespace Ui {
class ui_VADRO;
}

class CVADROWidget : public QWidget {
    Q_OBJECT
public:
    // Name and flags are not used.
    explicit CVADROWidget(QWidget* parent = nullptr, const char* name = nullptr,
                          Qt::WindowFlags f = Qt::WindowFlags());
    ~CVADROWidget() override;

signals:
    void pruefe_daten_signal();

public slots:
    void setze_schaden(CSchaden* aschaden);
    void meldender_slot();
    void kabellaenge_slot();
    void fehlerentfernung_slot();
    void saniermethode_slot();
    void melddatum_slot();
    void sanierdatum_slot();

private:
    bool darf_schreiben() const { return fschaden && !fblockiert; }
    void schreibe_km(const QString& text, unsigned int spalte);

    std::unique_ptr<Ui::ui_VADRO> fform;
    bool fblockiert = false;
    CSchaden* fschaden = nullptr;
    QDoubleValidator* fkmvalidator = nullptr;
};
