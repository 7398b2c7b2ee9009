/*
 * Copies a mesh over another that already holds data and checks what is replaced, kept or dropped.
 * The source provides vertices, normals, colours, index format, its first uv channel and its first
 * part. Whatever else the destination had stays only if it suits the new vertex count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/utils/geometry_utils.hpp"

namespace scoop {
namespace {

using Part = Mesh::SubMesh;
using Topology = Mesh::Topology;

TEST(MeshCopy, TakesTheFirstChannelAndPartAndKeepsOnlyWhatStillFits) {
    Mesh source;
    source.indexFormat = Mesh::IndexFormat::UInt32;
    source.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    source.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, -1}};
    source.uv[0] = {{0, 0}, {1, 0}, {0, 1}};
    source.uv[1] = {{5, 5}, {5, 5}, {5, 5}};
    source.subMeshes = {{{0, 1, 1, 2}, Topology::Lines}, {{2, 1, 0}, Topology::Triangles}};
    source.colors = {kWhite, kBlack, kClear};

    Mesh destination;
    // Four vertices shrink to the source's three, so anything sized for four or pointing at index
    // 3 becomes invalid.
    destination.vertices.resize(4);
    destination.uv[1].resize(4);
    destination.uv[2] = {{7, 7}, {7, 7}, {7, 7}};
    destination.subMeshes = {{{0, 1, 2, 3}}, {{0, 2, 1}, Topology::Points}, {{0, 3}, Topology::Lines}};
    MyUtils::CopyTo(source, destination);

    EXPECT_EQ(destination.indexFormat, Mesh::IndexFormat::UInt32);
    EXPECT_EQ(destination.vertices, source.vertices);
    EXPECT_EQ(destination.normals, source.normals);
    EXPECT_EQ(destination.uv[0], source.uv[0]);
    EXPECT_EQ(destination.colors, source.colors);
    // The second part of the source is not taken, and the last of the destination's reaches a vertex that is gone.
    EXPECT_THAT(destination.subMeshes,
                testing::ElementsAre(Part{{0, 1, 1, 2}, Topology::Lines}, Part{{0, 2, 1}, Topology::Points}));
    // Four entries no longer match three vertices, so the channel is emptied, not filled from the
    // source's second one. The third channel has exactly three and stays.
    EXPECT_TRUE(destination.uv[1].empty());
    EXPECT_EQ(destination.uv[2].size(), 3);

    MyUtils::CopyTo(Mesh{}, destination);
    EXPECT_TRUE(destination.vertices.empty() && destination.uv[2].empty());
    // With no vertices left, the kept part falls away too and a single empty one remains.
    EXPECT_THAT(destination.subMeshes, testing::ElementsAre(Part{}));
}

}  // namespace
}  // namespace scoop
