#pragma once
// Shows a picture: at its natural size from the top-left corner or, with
// Stretch, scaled to the whole control without keeping its proportions.
// The window description names the picture as a JPEG file or Qt resource.
// It is read and decoded when first needed (the control shown or painted,
// or Graphic() asked for), so that a window built hidden holds no pixels
// until it appears.
#include "TJPEGImage.h"

#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)

public:
    explicit TImage(QWidget* parent = nullptr);

    QString Picture() const { return picturePath_; }
    // Names the JPEG picture to show: a file or ":/resource".
    void SetPicture(const QString& path);
    // The picture, loaded on the first call; a missing or damaged picture
    // raises Exception then, once, and leaves the control empty.
    const TJPEGImage& Graphic() const;

    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString picturePath_;
    mutable TJPEGImage graphic_;
    mutable bool pending_ = false;
    bool stretch_ = false;
};
