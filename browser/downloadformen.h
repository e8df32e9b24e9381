// The forms of the downloads window and of one download row.
#pragma once

class EditTableView;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;
class SqueezeLabel;

class Ui_DownloadDialog {
public:
    QGridLayout* gridLayout = nullptr;
    EditTableView* downloadsView = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* cleanupButton = nullptr;
    QLabel* itemCount = nullptr;

    // Builds the children on the window, sets the texts and connects the
    // window's on_<object>_<signal> slots.
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);
};

class Ui_DownloadItem {
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* fileIcon = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    SqueezeLabel* fileNameLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    SqueezeLabel* downloadInfoLabel = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* openButton = nullptr;

    void setupUi(QWidget* item);
    void retranslateUi(QWidget* item);
};
