// The summary block of a water fault's supply-interruption page: begin,
// computed end, duration, LV and LV minutes over the fault's stages, and the
// buttons for a new stage and for removing all stages. Display only.
#pragma once

#include <QWidget>

class CWasserStoerung;
class QLabel;
class QPushButton;

class CWasserUnterbr_widget : public QWidget {
    Q_OBJECT
public:
    explicit CWasserUnterbr_widget(QWidget* eltern = nullptr, const char* name = nullptr,
                                   Qt::WindowFlags flags = Qt::WindowFlags());

    // Null throws std::bad_alloc.
    void setze_stoerung(CWasserStoerung* astoerung);
    void aktualisiere();
    CWasserStoerung* gib_stoerung() const { return fstoerung; }

    QLabel *textLabel1 = nullptr, *ftvatextLabel = nullptr, *textdLabel = nullptr, *fvudauer_anz = nullptr,
           *textLabel = nullptr, *ftvetextLabel = nullptr, *textLabel3 = nullptr, *frn4textLabel = nullptr,
           *textLabel4 = nullptr, *fro4textLabel = nullptr;
    QPushButton *neuVersorgButton = nullptr, *AlleVULoeschenButton = nullptr;

signals:
    void neueVersorgung_signal();
    void LoescheAlleVU_signal();
    void refreshVersorgung_signal();

public slots:
    void neueVersorgung_Slot();
    void AlleVULoeschen_Slot();

private:
    void baue_formular();

    CWasserStoerung* fstoerung = nullptr;
};
