#pragma once

// Places of the channel data editor's controls, in twips, within the window's
// inner area.
namespace ChanDataTwips {
constexpr int InnerWidth = 7920;
constexpr int HeadingTop = 240;
constexpr int OffsetHeadingTop = 80;
constexpr int OffsetHeadingHeight = 375;
constexpr int FirstRowTop = 480;
constexpr int RowPitch = 360;
constexpr int ChanLabelLeft = 600;
constexpr int FreqLeft = 1080;
constexpr int FreqWidth = 1335;
constexpr int RowHeight = 345;
constexpr int OffsetLeft = 2640;
constexpr int OffsetSize = 255;
constexpr int SquelchLeft = 3240;
constexpr int SquelchWidth = 1215;
constexpr int CodeLeft = 4800;
constexpr int CodeWidth = 975;
constexpr int OkLeft = 6360;
constexpr int OkTop = 480;
constexpr int OkWidth = 1095;
constexpr int OkHeight = 495;
} // namespace ChanDataTwips

// The window's outer height for the image's channel count: exactly that many
// rows are visible. A count off 1 to 16 (an image from outside) shows as
// many rows as there are, none for 0.
int ChanDataOuterHeightTwips(int channelCount);

// Top of row 0 to 15.
constexpr int ChanRowTopTwips(int row)
{
    return ChanDataTwips::FirstRowTop + ChanDataTwips::RowPitch * row;
}
