#pragma once

namespace engine {

// How a navigation mesh is voxelised and simplified, and the one agent size it is built for.
// Lengths in metres, the slope in degrees.
struct NavSettings {
    float AgentRadius = 0.5f;
    float AgentHeight = 2.0f;
    // Highest ledge an agent steps up or down.
    float StepHeight = 0.4f;
    float MaxSlope = 45.0f;
    // A third of the agent radius keeps narrow passages open without blowing up build time.
    float CellSize = 0.5f / 3.0f;
    float CellHeight = 0.1f;
    // Islands smaller than this (m²) are dropped; regions smaller than MergeRegionArea are merged
    // into their neighbours.
    float MinRegionArea = 2.0f;
    float MergeRegionArea = 8.0f;
    // Longest polygon edge along the mesh border; 0 leaves edges unsplit.
    float MaxEdgeLength = 12.0f;
    // How far (in cells) the simplified border may stray from the voxel outline.
    float MaxSimplificationError = 1.3f;
    // Spacing and tolerance of the height detail that follows uneven ground; 0 disables it.
    float DetailSampleDistance = 1.0f;
    float DetailSampleMaxError = 0.1f;
};

}  // namespace engine
