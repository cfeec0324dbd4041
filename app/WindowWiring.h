#pragma once
// Tells the wings which windows of the application frame to use.
void wireFrameWindows();
