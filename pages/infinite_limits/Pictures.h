#pragma once
// The pictures of the infinite-limits page, drawn by the program: the ball
// pictures that run along the graph and the faces of the picture buttons.

#include <QIcon>
#include <QImage>
#include <QSize>

namespace infinite {

// A 16 x 16 ball picture: a filled disc of 8 pixels in the middle (pixels 4
// to 11 both ways), transparent elsewhere.
QImage ballPicture(QRgb colour);

enum class Face { Desenhar, Apagar, Cor, Fundo, Copiar, Radianos, Unidades, Exemplos };

// The size at which button faces are shown, in device-independent pixels.
inline constexpr QSize kFaceSize{26, 20};

// A button face, drawn at several resolutions so it stays crisp when scaled.
QIcon buttonFace(Face face);

}  // namespace infinite
