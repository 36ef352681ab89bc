#pragma once
// The Qt application of a program that paints but never shows a window (the
// answer key's PDF, the tools that draw the pictures): it needs no display
// whatever the environment names.
#include <QGuiApplication>
#include <memory>

// Starts Qt on its offscreen platform, overriding QT_QPA_PLATFORM. Where the
// platform still cannot start (its plugin missing, too little memory), the
// line `failure` on standard error and status 1 end the program, in place of
// Qt's messages and abort. Without XDG_RUNTIME_DIR Qt is given a private
// folder for its start-up only, which is removed again, instead of warning
// and making /tmp/runtime-<user>.
std::unique_ptr<QGuiApplication> StartOffscreenApplication(char* program, const char* failure);
