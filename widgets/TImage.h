#pragma once
// Shows a picture: at its natural size from the top-left corner or, with
// Stretch, scaled to the whole control without keeping its proportions.
// The window description names the picture as a JPEG file or Qt resource.
#include "TJPEGImage.h"

#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)

public:
    explicit TImage(QWidget* parent = nullptr);

    QString Picture() const { return picturePath_; }
    // Loads the JPEG picture at path (a file or ":/resource").
    void SetPicture(const QString& path);
    const TJPEGImage& Graphic() const { return graphic_; }

    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picturePath_;
    TJPEGImage graphic_;
    bool stretch_ = false;
};
