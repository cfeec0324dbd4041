#pragma once
// Tells the wings which windows of the application frame, and of each other, to use.
void wireFrameWindows();
