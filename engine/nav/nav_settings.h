#pragma once

namespace engine {

// How a navigation mesh is voxelised and simplified, and the one agent size it is built for.
// Lengths in metres, the slope in degrees.
struct NavSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // Highest ledge an agent steps up or down.
    float stepHeight = 0.4f;
    float maxSlope = 45.0f;
    // A third of the agent radius keeps narrow passages open without blowing up build time.
    float cellSize = 0.5f / 3.0f;
    float cellHeight = 0.1f;
    // Islands smaller than this (m²) are dropped; regions smaller than MergeRegionArea are merged
    // into their neighbours.
    float minRegionArea = 2.0f;
    float mergeRegionArea = 8.0f;
    // Longest polygon edge along the mesh border; 0 leaves edges unsplit.
    float maxEdgeLength = 12.0f;
    // How far (in cells) the simplified border may stray from the voxel outline.
    float maxSimplificationError = 1.3f;
    // Spacing and tolerance of the height detail that follows uneven ground; 0 disables it.
    float detailSampleDistance = 1.0f;
    float detailSampleMaxError = 0.1f;
};

}  // namespace engine
